#pragma once
// The server's one backend thread: it runs every handler of the backend, in the order the network
// threads hand requests over, and moves the backend's clock with the server's own (turn deadlines,
// matchmaking and resident players need no client's frames). It keeps the sessions: which network
// connection is which session, and which player each session is signed in as. The backend keeps
// every push in its store until its player acknowledges it; acknowledgements are stored once a tick.
//
// open(), request(), ack() and closed() are called from the network threads; each only queues work.
//
// A request that hashes a password (sign-in, registration, a guest account, a password change) has its
// hashing done on a worker pool first, so it never delays other players' answers; it then runs on the
// backend's thread like any other. A connection's later requests wait behind it, and a repeat of its id
// from another connection waits for it, so each connection's requests run in order and once.
//
// Group commit: the work queued at once runs as one batch whose commits are synced together; what it
// sends waits in an outbox until that sync, so nothing is answered before it is durable.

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
#include <unordered_set>
#include <vector>

#include "backend/Request.h"
#include "localbackend/LocalBackend.h"
#include "server/HeldLink.h"
#include "server/PeerLink.h"
#include "server/RemoteSession.h"
#include "server/ServerSettings.h"
#include "server/SessionTokens.h"
#include "server/WorkerPool.h"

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
    // Sends what the batch made, once its commits are durable.
    void flushOutbox(bool durable);
    void expireDetached();
    void storeAcknowledgements();
    // A connection's requests not run yet, oldest first; busy while the first one's hashing is done,
    // or while it waits for a request of the same id to finish.
    struct Lane {
        std::deque<backend::Request> waiting;
        bool busy = false;
    };
    void runWaiting(ConnectionKey key);
    void hashed(ConnectionKey key, const backend::Request& request, localbackend::PasswordHasher::Prepared prepared);
    std::optional<std::string> sessionChange(RemoteSession& session, const std::optional<std::string>& before,
                                             const std::optional<std::string>& after);

    ServerSettings settings_;
    std::unique_ptr<localbackend::LocalBackend> backend_;
    std::unique_ptr<SessionTokens> tokens_;
    // Backend thread only: the session of each connection, and the signed-in sessions by token hash.
    std::unordered_map<ConnectionKey, std::shared_ptr<RemoteSession>> byConnection_;
    std::unordered_map<std::string, std::shared_ptr<RemoteSession>> byToken_;
    std::unordered_map<ConnectionKey, Lane> lanes_;
    // Each connection's link as its session sees it, and the frames they sent in this batch.
    std::unordered_map<ConnectionKey, std::shared_ptr<HeldLink>> links_;
    std::vector<HeldLink::Outgoing> outbox_;
    std::unordered_set<backend::RequestId> hashing_;  // ids of the requests whose hashing is under way
    std::unordered_map<backend::RequestId, std::vector<ConnectionKey>> repeatsWaiting_;
    std::chrono::steady_clock::time_point lastTick_;
    std::unordered_map<std::string, std::int64_t> acknowledged_;  // by player, not stored yet

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::unique_ptr<WorkerPool> hashers_;
    std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace server
