#pragma once
// One client's session on the backend's thread: its connection to the backend (the signed-in player),
// the pushes it was sent, numbered, kept until the client acknowledges them, and the network
// connection it is on now, if any. A session outlives a dropped connection for a while, so a client
// that comes back with its token gets the pushes it missed.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/Transport.h"
#include "localbackend/LocalConnection.h"
#include "server/PeerLink.h"

namespace server {

class RemoteSession : public backend::TransportSink {
public:
    explicit RemoteSession(std::shared_ptr<localbackend::LocalConnection> connection);
    ~RemoteSession() override;
    RemoteSession(const RemoteSession&) = delete;
    RemoteSession& operator=(const RemoteSession&) = delete;

    // Pushes kept for a resume at most; older ones are dropped (logged).
    static constexpr std::size_t maxKeptPushes = 1024;

    localbackend::LocalConnection& connection() { return *connection_; }

    // Puts the session on `peer`: sends `welcome`, then the kept pushes after `lastPush`.
    void attach(std::weak_ptr<PeerLink> peer, const std::string& welcome, std::int64_t lastPush);
    void detach() { peer_.reset(); }
    bool attached() const { return !peer_.expired(); }
    void closePeer(std::string_view reason);

    // Told the player before and after a request; returns the token of a session it issued, if any.
    using SessionChange =
        std::function<std::optional<std::string>(const std::optional<std::string>&, const std::optional<std::string>&)>;
    // Runs `request` through the backend and sends its answer (with the token `sessionChange` issued)
    // and then the pushes it caused.
    void handle(const backend::Request& request, const SessionChange& sessionChange);
    // The client saw every push up to `sequence`.
    void acknowledge(std::int64_t sequence);
    void send(std::string frame);

    std::optional<std::string> tokenHash;
    std::chrono::steady_clock::time_point detachedAt;

private:
    void deliverAnswer(const backend::RequestId& id, backend::Document body) override;
    void deliverPush(backend::PushMessage message) override;
    void flushPushes();

    struct Kept {
        std::int64_t sequence;
        std::string frame;
    };

    std::shared_ptr<localbackend::LocalConnection> connection_;
    std::weak_ptr<PeerLink> peer_;
    std::deque<Kept> kept_;
    std::int64_t nextSequence_ = 1;
    std::int64_t sentUpTo_ = 0;  // pushes after this wait for the answer being made
    bool inRequest_ = false;
    std::optional<std::pair<backend::RequestId, std::string>> answer_;  // id, body text
};

}  // namespace server
