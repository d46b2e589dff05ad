#pragma once
// A transport for tests: records every request, answers what the test says when it says, pushes on
// demand and can make a send throw.
//
//   auto transport = std::make_shared<backend::ScriptedTransport>();
//   backend::Client client(settings, transport, key);
//   client.send(backend::Request::event("GetPlayerInfo").markDurable(), handler);
//   transport->answerScript(transport->last().id, {{"playerInfo", {...}}});
//   client.update();   // handler runs here

#include <functional>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/Transport.h"

namespace backend {

class ScriptedTransport : public Transport {
public:
    // Answers a request at once when it returns a body; otherwise the request waits for the test.
    using AutoAnswer = std::function<std::optional<nlohmann::json>(const Request&)>;

    void attach(TransportSink* sink) override { sink_ = sink; }
    void send(const Request& request) override;

    // Every request sent, oldest first, with its attributes, durable flag and id.
    const std::vector<Request>& sent() const { return sent_; }
    // The last request sent (the test must have seen one).
    const Request& last() const;
    void clearSent() { sent_.clear(); }

    // Answers with a whole body, with script data only, or with error data (and optional script data).
    void answer(const RequestId& id, nlohmann::json body);
    void answerScript(const RequestId& id, nlohmann::json scriptData);
    void answerError(const RequestId& id, nlohmann::json errorData, nlohmann::json scriptData = nullptr);
    // Pushes a message to the client.
    void push(PushKind kind, nlohmann::json body);

    // The next send throws (once).
    void failNextSend() { failNext_ = true; }
    void setAutoAnswer(AutoAnswer autoAnswer) { autoAnswer_ = std::move(autoAnswer); }

private:
    TransportSink* sink_ = nullptr;
    std::vector<Request> sent_;
    bool failNext_ = false;
    AutoAnswer autoAnswer_;
};

}  // namespace backend
