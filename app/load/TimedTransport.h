#pragma once
// A transport that times each request from its send to its answer's arrival (on the transport's own
// thread, so the load tool's loop adds nothing), around the transport that carries it.

#include <chrono>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "backend/Transport.h"

namespace load {

class TimedTransport : public backend::Transport, private backend::TransportSink {
public:
    explicit TimedTransport(std::shared_ptr<backend::Transport> inner);
    ~TimedTransport() override;

    void attach(backend::TransportSink* sink) override;
    void send(const backend::Request& request) override;

    // The answer times measured since the last call, in microseconds: of sign-ins and registrations
    // (which hash a password), and of every other request.
    struct Latencies {
        std::vector<std::int64_t> signIns;
        std::vector<std::int64_t> others;
    };
    Latencies takeLatencies();
    int linkDrops() const;

private:
    void deliverAnswer(const backend::RequestId& id, backend::Document body) override;
    void deliverPush(backend::PushMessage message) override;
    void deliverLinkState(bool up) override;

    std::shared_ptr<backend::Transport> inner_;
    mutable std::mutex mutex_;
    backend::TransportSink* sink_ = nullptr;
    struct Sent {
        std::chrono::steady_clock::time_point at;
        bool signIn = false;
    };
    std::unordered_map<backend::RequestId, Sent> sent_;
    Latencies latencies_;
    bool everUp_ = false;
    int drops_ = 0;
};

}  // namespace load
