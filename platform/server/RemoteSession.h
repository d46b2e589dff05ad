#pragma once
// One client's session on the backend's thread: its connection to the backend (the signed-in player)
// and the network connection it is on now, if any. The player's pushes are numbered and kept in the
// backend's store until acknowledged; the session sends those that come while it is attached and,
// when it is put on a connection, those after the last one the client saw. A session outlives a
// dropped connection for a while, so pushes for its player keep being kept for its return.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/Transport.h"
#include "localbackend/LocalConnection.h"
#include "localbackend/Store.h"
#include "server/PeerLink.h"

namespace server {

class RemoteSession : public backend::TransportSink {
public:
    RemoteSession(std::shared_ptr<localbackend::LocalConnection> connection, localbackend::Store& store);
    ~RemoteSession() override;
    RemoteSession(const RemoteSession&) = delete;
    RemoteSession& operator=(const RemoteSession&) = delete;

    localbackend::LocalConnection& connection() { return *connection_; }

    // Puts the session on `peer`: sends `welcome`, then the kept pushes of its player after `lastPush`.
    void attach(std::weak_ptr<PeerLink> peer, const std::string& welcome, std::int64_t lastPush);
    void detach() { peer_.reset(); }
    bool attached() const { return !peer_.expired(); }
    void closePeer(std::string_view reason);

    // Told the player before and after a request; returns the token of a session it issued ("" when
    // the request ended the session), if any.
    using SessionChange =
        std::function<std::optional<std::string>(const std::optional<std::string>&, const std::optional<std::string>&)>;
    // Runs `request` through the backend and sends its answer (with the token `sessionChange` issued)
    // and then the pushes it caused.
    void handle(const backend::Request& request, const SessionChange& sessionChange);
    void send(std::string frame);

    std::optional<std::string> tokenHash;
    std::chrono::steady_clock::time_point detachedAt;

private:
    void deliverAnswer(const backend::RequestId& id, backend::Document body) override;
    void deliverPush(backend::PushMessage message) override;

    std::shared_ptr<localbackend::LocalConnection> connection_;
    localbackend::Store& store_;
    std::weak_ptr<PeerLink> peer_;
    bool inRequest_ = false;
    std::optional<std::pair<backend::RequestId, std::string>> answer_;  // id, body text
    std::vector<std::pair<std::int64_t, std::string>> held_;         // pushes after the answer being made
};

}  // namespace server
