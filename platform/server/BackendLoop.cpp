/*
 * Runs the backend on one thread. The public calls only queue closures, and loop() takes them in
 * batches, so sessions, lanes and acknowledgements need no lock; mutex_ guards just the queue and
 * the stop flag. Password hashing goes to a worker pool and comes back through the same queue,
 * while the connection's later requests wait in its lane. Outgoing frames gather in the outbox and
 * leave only after the batch has been synced.
 */
#include "server/BackendLoop.h"

#include <exception>
#include <algorithm>
#include <future>
#include <vector>

#include "backend/Envelope.h"
#include "localbackend/Accounts.h"
#include "log/Log.h"

namespace server {

// Members are built in the order they are declared, and the thread starts running loop() as soon
// as it is built, so thread_ has to be declared after everything loop() touches.
BackendLoop::BackendLoop(const ServerSettings& settings)
    : settings_(settings),
      backend_(std::make_unique<localbackend::LocalBackend>(localbackend::LocalBackendSettings{
          .dataFolder = settings.dataFolder,
          .passwordHashing = settings.passwordHashing,
          .keepPushes = true,
          .deploymentSettingsFile = settings.deploymentSettingsFile,
          .openStore = settings.openStore})),
      tokens_(std::make_unique<SessionTokens>(backend_->store(), settings.dataFolder,
                                              std::chrono::duration_cast<std::chrono::seconds>(settings.sessionLifetime))),
      lastTick_(std::chrono::steady_clock::now()), hashers_(std::make_unique<WorkerPool>(settings.hashingThreads)),
      thread_([this] { loop(); }) {}

// The order matters: the loop drains its queue and is joined, then the hashers end, and only then
// does this thread touch the backend's state, while the store still exists for the last
// acknowledgements.
BackendLoop::~BackendLoop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
    hashers_.reset();  // what they finish now finds the loop stopped
    storeAcknowledgements();
    // The sessions detach from the backend's connections before the backend goes.
    links_.clear();
    byConnection_.clear();
    byToken_.clear();
    backend_.reset();
}

// May be called from any thread, the backend's own and the hashers' included. Once stopping_ is
// set, the job is dropped unrun.
void BackendLoop::post(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) return;
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void BackendLoop::loop() {
    std::unique_lock lock(mutex_);
    auto nextTick = std::chrono::steady_clock::now() + settings_.tick;
    for (;;) {
        // Wakes for work, for the stop, or at the tick's time with an empty queue, so time
        // advances without requests too.
        wake_.wait_until(lock, nextTick, [&] { return stopping_ || !queue_.empty(); });
        // Stops only on an empty queue: jobs accepted before the stop still run.
        if (queue_.empty() && stopping_) return;
        std::deque<std::function<void()>> jobs;
        // The whole queue is taken so that jobs run without the mutex. A job may itself call
        // post(), which would deadlock otherwise; what it posts runs in the next batch.
        jobs.swap(queue_);
        lock.unlock();
        // Syncs are held from here to syncHeld(), so one sync covers the batch and its result
        // decides what flushOutbox() sends.
        backend_->holdSyncs();
        for (auto& job : jobs) {
            try {
                job();
            } catch (const std::exception& e) {
                logging::error(std::string("server: a task failed on the backend's thread: ") + e.what());
            }
        }
        jobs.clear();
        if (std::chrono::steady_clock::now() >= nextTick) {
            tick();
            // Counted from now, not from the missed time, so a slow batch is not followed by a
            // burst of ticks.
            nextTick = std::chrono::steady_clock::now() + settings_.tick;
        }
        flushOutbox(backend_->syncHeld());
        lock.lock();
    }
}

void BackendLoop::flushOutbox(bool durable) {
    std::vector<HeldLink::Outgoing> outgoing;
    // Taken out first, so a frame added while these are sent waits for the next flush instead of
    // disturbing the iteration.
    outgoing.swap(outbox_);
    for (auto& frame : outgoing) {
        auto peer = frame.peer.lock();
        if (!peer) continue;
        if (!durable) {
            // Nothing is said of requests that may not be stored: their clients come back and send
            // them again, and a repeat is answered from what was stored, or applied afresh.
            peer->close("the batch's effects could not be synced");
        } else if (frame.close) {
            peer->close(frame.text);
        } else {
            peer->sendFrame(std::move(frame.text));
        }
    }
}

void BackendLoop::tick() {
    const auto now = std::chrono::steady_clock::now();
    // Uses the time really elapsed, so a late tick loses none: 0.5 s at a clockRate of 4 advances
    // the backend by 2 s.
    backend_->advance(std::chrono::duration<double>(now - lastTick_).count() * settings_.clockRate);
    lastTick_ = now;
    storeAcknowledgements();
    expireDetached();
}

void BackendLoop::storeAcknowledgements() {
    if (acknowledged_.empty()) return;
    std::vector<std::pair<std::string, std::int64_t>> upTo(acknowledged_.begin(), acknowledged_.end());
    acknowledged_.clear();
    try {
        backend_->store().acknowledge(upTo);
    } catch (const std::exception& e) {
        // Unpruned pushes are only sent again and dropped as repeats by their clients.
        logging::warn(std::string("server: acknowledged pushes stay kept for now: ") + e.what());
    }
}

void BackendLoop::expireDetached() {
    const auto now = std::chrono::steady_clock::now();
    // Only the live session goes. Its token is not revoked, so a client returning later gets a new
    // session for the same player in open().
    std::erase_if(byToken_, [&](const auto& entry) {
        const auto& session = entry.second;
        return !session->attached() && now - session->detachedAt > settings_.resumeWindow;
    });
}

// Blocks until the task has run on the backend's thread, which is why capturing by reference
// works, and rethrows its exception here. Calling it from a job would make that thread wait for
// itself.
void BackendLoop::call(const std::function<void(localbackend::LocalBackend&)>& task) {
    std::promise<void> done;
    auto finished = done.get_future();
    post([&] {
        try {
            task(*backend_);
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
    });
    finished.get();
}

void BackendLoop::open(ConnectionKey key, std::weak_ptr<PeerLink> peer, std::optional<std::string> token,
                       std::int64_t lastPush) {
    post([this, key, peer = std::move(peer), token = std::move(token), lastPush]() mutable {
        std::shared_ptr<RemoteSession> session;
        bool resumed = false;
        if (token) {
            if (auto found = tokens_->find(*token)) {
                auto& [player, hash] = *found;
                if (auto live = byToken_.find(hash); live != byToken_.end()) {
                    session = live->second;
                    resumed = true;
                    if (session->attached()) session->closePeer("taken over by a newer connection");
                    // The old connection loses its entry, so when its closed() arrives it finds
                    // nothing and does not detach the session that has just moved.
                    std::erase_if(byConnection_, [&](const auto& entry) { return entry.second == session; });
                } else {
                    // A session of an earlier run (or whose resume window passed): its pushes are kept.
                    session = std::make_shared<RemoteSession>(backend_->connect(), backend_->store());
                    resumed = true;
                    session->connection().setPlayerId(player);
                    session->tokenHash = hash;
                    byToken_[hash] = session;
                }
            } else {
                // The connection is still accepted: it falls through to a new session with no
                // player and resumed false.
                logging::info("server: a connection came with an unknown or expired session");
            }
        }
        if (!session) session = std::make_shared<RemoteSession>(backend_->connect(), backend_->store());
        byConnection_[key] = session;
        auto& link = links_[key];
        link = std::make_shared<HeldLink>(peer, outbox_);
        // Without a session the client forgets the last push it saw; sign-in tells it where its player's are.
        session->attach(link, backend::encodeWelcome(session->connection().playerId(), std::nullopt, resumed),
                        resumed ? lastPush : 0);
    });
}

void BackendLoop::request(ConnectionKey key, backend::Request request) {
    post([this, key, request = std::move(request)]() mutable {
        if (!byConnection_.contains(key)) {
            logging::warn("server: a request came from a connection without a session");
            return;
        }
        lanes_[key].waiting.push_back(std::move(request));
        runWaiting(key);
    });
}

// Runs one connection's requests in order until its lane is empty or one needs hashing. For a
// sign-in followed by a second request, the first marks the lane busy and the second stays queued
// until hashed() frees the lane and calls this again.
void BackendLoop::runWaiting(ConnectionKey key) {
    for (;;) {
        const auto lane = lanes_.find(key);
        const auto it = byConnection_.find(key);
        if (lane == lanes_.end() || it == byConnection_.end()) return;
        if (lane->second.busy) return;
        if (lane->second.waiting.empty()) {
            lanes_.erase(lane);  // an idle connection keeps no lane
            return;
        }
        auto& session = *it->second;
        if (hashing_.contains(lane->second.waiting.front().id)) {
            // A repeat of a request still hashing (the client came back on a new connection): it runs
            // once the first has, and is then answered as a repeat.
            repeatsWaiting_[lane->second.waiting.front().id].push_back(key);
            lane->second.busy = true;
            return;
        }
        auto request = std::move(lane->second.waiting.front());
        lane->second.waiting.pop_front();
        // Empty work means no password has to be hashed, so the request is handled at once on this
        // thread.
        auto work = localbackend::passwordWork(*backend_, session.connection(), request);
        if (work.empty()) {
            session.handle(request, [&](const auto& before, const auto& after) { return sessionChange(session, before, after); });
            continue;
        }
        lane->second.busy = true;
        hashing_.insert(request.id);
        // The worker gets its own hasher, built here with the current strength, so it never reads
        // the backend. Its result returns by post(), which keeps the session's handling on the
        // backend's thread.
        hashers_->post([this, key, request = std::move(request), work = std::move(work),
                        hasher = localbackend::PasswordHasher(backend_->passwords().strength())]() mutable {
            auto prepared = hasher.prepare(work);
            post([this, key, request = std::move(request), prepared = std::move(prepared)]() mutable {
                hashed(key, request, std::move(prepared));
            });
        });
        return;
    }
}

void BackendLoop::hashed(ConnectionKey key, const backend::Request& request,
                         localbackend::PasswordHasher::Prepared prepared) {
    // Must come before the runWaiting() calls below, or a repeat of this request would count as
    // still hashing and be parked again with nothing to wake it.
    hashing_.erase(request.id);
    if (const auto it = byConnection_.find(key); it != byConnection_.end()) {
        auto& session = *it->second;
        auto& passwords = backend_->passwords();
        // The prepared hashes are there for this one handle() call and are forgotten right after,
        // so no later request meets them.
        passwords.provide(std::move(prepared));
        session.handle(request, [&](const auto& before, const auto& after) { return sessionChange(session, before, after); });
        passwords.forgetPrepared();
    }
    // Else the connection closed meanwhile: its client sends the request again on its next one.
    if (const auto lane = lanes_.find(key); lane != lanes_.end()) lane->second.busy = false;
    runWaiting(key);
    // The list is taken out of the map before it is walked, because runWaiting() can add to the
    // map again. If the first connection closed, two repeats may be waiting: the first can start
    // hashing afresh, and the second is then parked under the same id.
    if (auto repeats = repeatsWaiting_.extract(request.id)) {
        for (const auto waiting : repeats.mapped()) {
            if (const auto lane = lanes_.find(waiting); lane != lanes_.end()) lane->second.busy = false;
            runWaiting(waiting);
        }
    }
}

// Called with the player before and after a request. Returns nothing when the player is the same,
// otherwise the text the client gets as its token.
std::optional<std::string> BackendLoop::sessionChange(RemoteSession& session, const std::optional<std::string>& before,
                                                      const std::optional<std::string>& after) {
    if (before == after) return std::nullopt;
    if (session.tokenHash) {
        // The old token goes before a new one is issued, so a session has at most one, also when
        // it changes straight from one player to another.
        tokens_->revoke(*session.tokenHash);
        byToken_.erase(*session.tokenHash);
        session.tokenHash.reset();
    }
    if (!after) return std::string();  // signed out: "" tells the client its session ended
    auto issued = tokens_->issue(*after);
    session.tokenHash = issued.hash;
    // The map needs the shared pointer, but only a reference came in, so the session is found by
    // its address among the connected ones.
    for (auto& [key, live] : byConnection_) {
        if (live.get() == &session) byToken_[issued.hash] = live;
    }
    return std::move(issued.token);
}

void BackendLoop::ack(ConnectionKey key, std::int64_t sequence) {
    post([this, key, sequence] {
        const auto it = byConnection_.find(key);
        if (it == byConnection_.end()) return;
        const auto& player = it->second->connection().playerId();
        if (!player) return;
        // Stored with the next tick: one write for every acknowledgement in between.
        auto& upTo = acknowledged_[*player];
        // A new player's entry starts at 0, and a late, lower number changes nothing: 7 followed
        // by 5 leaves 7.
        upTo = std::max(upTo, sequence);
    });
}

void BackendLoop::closed(ConnectionKey key) {
    post([this, key] {
        // Requests still waiting are dropped with the lane. One already hashing finishes, and
        // hashed() then finds no connection to handle it for.
        lanes_.erase(key);
        links_.erase(key);
        const auto it = byConnection_.find(key);
        if (it == byConnection_.end()) return;
        it->second->detach();
        // The resume window is measured from here by expireDetached().
        it->second->detachedAt = std::chrono::steady_clock::now();
        byConnection_.erase(it);  // a signed-in session stays in byToken_ for its resume window
    });
}

}  // namespace server
