#pragma once
// The server's one backend thread: it runs every handler of the backend, in the order the network
// threads hand requests over, and moves the backend's clock with the server's own (turn deadlines,
// matchmaking and resident players need no client's frames). It keeps the sessions: which network
// connection is which session, and which player each session is signed in as. The backend keeps
// every push in its store until its player acknowledges it; acknowledgements are stored once a tick.
//
// open(), request(), ack() and closed() are called from the network threads; each only queues work.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

#include "backend/Request.h"
#include "localbackend/LocalBackend.h"
#include "server/PeerLink.h"
#include "server/RemoteSession.h"
#include "server/ServerSettings.h"
#include "server/SessionTokens.h"

namespace server {

class BackendLoop {
public:
    using ConnectionKey = std::uint64_t;

    // Opens the backend and the session table (throws when either cannot be read) and starts the thread.
    explicit BackendLoop(const ServerSettings& settings);
    // Runs what is queued, stops the thread, then closes the backend.
    ~BackendLoop();
    BackendLoop(const BackendLoop&) = delete;
    BackendLoop& operator=(const BackendLoop&) = delete;

    // A connection said hello: it resumes the session of `token` (a live one, or one of an earlier run)
    // or starts a new one without a player.
    void open(ConnectionKey key, std::weak_ptr<PeerLink> peer, std::optional<std::string> token, std::int64_t lastPush);
    void request(ConnectionKey key, backend::Request request);
    void ack(ConnectionKey key, std::int64_t sequence);
    void closed(ConnectionKey key);

    // Runs `task` on the backend's thread and waits for it (tests, shutdown).
    void call(const std::function<void(localbackend::LocalBackend&)>& task);

private:
    void post(std::function<void()> job);
    void loop();
    void tick();
    void expireDetached();
    void storeAcknowledgements();
    std::optional<std::string> sessionChange(RemoteSession& session, const std::optional<std::string>& before,
                                             const std::optional<std::string>& after);

    ServerSettings settings_;
    std::unique_ptr<localbackend::LocalBackend> backend_;
    std::unique_ptr<SessionTokens> tokens_;
    // Backend thread only: the session of each connection, and the signed-in sessions by token hash.
    std::unordered_map<ConnectionKey, std::shared_ptr<RemoteSession>> byConnection_;
    std::unordered_map<std::string, std::shared_ptr<RemoteSession>> byToken_;
    std::chrono::steady_clock::time_point lastTick_;
    std::unordered_map<std::string, std::int64_t> acknowledged_;  // by player, not stored yet

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace server
