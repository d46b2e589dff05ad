#include "localbackend/BackendThread.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>
#include <variant>

#include "log/Log.h"

namespace localbackend {

// The thread and its queue. Shared with the transports, so one that outlives the backend can tell.
class BackendThread::Worker {
public:
    // Read on the thread after every job: `dueIn`, seconds of backend time until the next timed task;
    // `logWaiting`, whether commits wait for the log's checkpoint.
    Worker(std::function<std::optional<double>()> dueIn, std::function<bool()> logWaiting)
        : dueIn_(std::move(dueIn)), logWaiting_(std::move(logWaiting)), thread_([this] { loop(); }) {}
    ~Worker() { stop(); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Queues jobs and returns the number of the last one (0 once the thread has stopped: nothing queued).
    std::uint64_t post(std::vector<std::function<void()>> jobs) {
        std::uint64_t last = 0;
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) return 0;
            for (auto& job : jobs) queue_.push_back(std::move(job));
            posted_ += jobs.size();
            last = posted_;
        }
        wake_.notify_one();
        return last;
    }

    // Waits until every job queued so far has run.
    void drain() { waitFor(posted()); }

    // Waits until the job numbered `job` and every one before it have run (or the thread stopped).
    void waitFor(std::uint64_t job) {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return finished_ >= job || (stopping_ && queue_.empty() && !running_); });
    }

    // Runs what is queued, then ends the thread.
    void stop() {
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) return;
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

    // Called by an advance's job once it has run: the frames' time the backend has reached.
    void reached(double framesTime) {
        const std::lock_guard lock(mutex_);
        reached_ = framesTime;
    }

    // The frames' time at which the next timed task falls due, as of the last job that ran.
    double nextDue() {
        const std::lock_guard lock(mutex_);
        return due_;
    }

    // Whether commits waited for the log's checkpoint, as of the last job that ran.
    bool logWaits() {
        const std::lock_guard lock(mutex_);
        return logWaits_;
    }

    bool stopped() {
        const std::lock_guard lock(mutex_);
        return stopping_;
    }

private:
    std::uint64_t posted() {
        const std::lock_guard lock(mutex_);
        return posted_;
    }

    void loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and nothing left
            auto job = std::move(queue_.front());
            queue_.pop_front();
            running_ = true;
            lock.unlock();
            try {
                job();
            } catch (const std::exception& e) {
                logging::error(std::string("embedded backend: a task failed on its thread: ") + e.what());
            }
            job = nullptr;  // what it held goes on this thread
            const std::optional<double> dueIn = dueIn_();
            const bool logWaits = logWaiting_();
            lock.lock();
            running_ = false;
            logWaits_ = logWaits;
            due_ = dueIn ? reached_ + *dueIn : std::numeric_limits<double>::infinity();
            ++finished_;
            done_.notify_all();
        }
    }

    std::function<std::optional<double>()> dueIn_;
    std::function<bool()> logWaiting_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::function<void()>> queue_;
    std::uint64_t posted_ = 0;
    std::uint64_t finished_ = 0;
    bool stopping_ = false;
    bool running_ = false;
    double reached_ = 0.0;
    double due_ = std::numeric_limits<double>::infinity();
    bool logWaits_ = false;
    std::thread thread_;  // last: it starts once the rest is ready
};

// What a connection's backend side delivers to, read on the client's thread.
class Inbox : public backend::TransportSink {
public:
    void deliverAnswer(const backend::RequestId& id, backend::Document body) override {
        const std::lock_guard lock(mutex_);
        items_.emplace_back(Answer{id, std::move(body)});
    }
    void deliverPush(backend::PushMessage message) override {
        const std::lock_guard lock(mutex_);
        items_.emplace_back(std::move(message));
    }

    void forward(backend::TransportSink& sink) {
        std::vector<Item> items;
        {
            const std::lock_guard lock(mutex_);
            items.swap(items_);
        }
        for (auto& item : items) {
            if (auto* answer = std::get_if<Answer>(&item)) {
                sink.deliverAnswer(answer->id, std::move(answer->body));
            } else {
                sink.deliverPush(std::move(std::get<backend::PushMessage>(item)));
            }
        }
    }

private:
    struct Answer {
        backend::RequestId id;
        backend::Document body;
    };
    using Item = std::variant<Answer, backend::PushMessage>;
    std::mutex mutex_;
    std::vector<Item> items_;
};

// The client's transport: requests go to the backend's thread, answers come back through the inbox.
class ThreadedConnection : public backend::Transport {
public:
    ThreadedConnection(BackendThread& owner, std::shared_ptr<BackendThread::Worker> worker)
        : owner_(&owner), worker_(std::move(worker)), inbox_(std::make_shared<Inbox>()),
          connection_(owner.backend().connect()) {
        connection_->attach(inbox_.get());
    }

    ~ThreadedConnection() override {
        // The backend's side of the connection ends on the backend's thread, after what was sent.
        auto connection = std::move(connection_);
        auto inbox = inbox_;
        if (owner_ != nullptr) {
            owner_->post([connection = std::move(connection), inbox]() mutable { connection.reset(); });
        }
    }

    void attach(backend::TransportSink* sink) override { sink_ = sink; }

    void send(const backend::Request& request) override {
        if (owner_ == nullptr || worker_->stopped()) throw std::runtime_error("the embedded backend is gone");
        owner_->post([connection = connection_, request] { connection->send(request); }, true);
    }

    void deliver() {
        if (sink_ != nullptr) inbox_->forward(*sink_);
    }

    // The backend goes first: its side of the connection goes with it.
    void detach() {
        owner_ = nullptr;
        connection_.reset();
    }

private:
    BackendThread* owner_;
    std::shared_ptr<BackendThread::Worker> worker_;
    std::shared_ptr<Inbox> inbox_;
    std::shared_ptr<LocalConnection> connection_;
    backend::TransportSink* sink_ = nullptr;
};

BackendThread::BackendThread(LocalBackendSettings settings, Threading threading)
    : backend_(std::make_unique<LocalBackend>(std::move(settings))), threading_(threading),
      worker_(std::make_shared<Worker>(
          [this]() -> std::optional<double> {
              const auto due = backend_->nextDue();
              if (!due) return std::nullopt;
              return std::max(0.0, *due - backend_->now());
          },
          [this] { return backend_->checkpointPending(); })) {}

BackendThread::~BackendThread() {
    worker_->post(std::move(held_));
    worker_->stop();
    // The thread has ended: what the transports still hold of the backend goes here, before it.
    for (auto& weak : connections_) {
        if (auto connection = weak.lock()) connection->detach();
    }
    backend_.reset();
}

std::shared_ptr<backend::Transport> BackendThread::connect() {
    std::erase_if(connections_, [](const auto& weak) { return weak.expired(); });
    // Made while the thread is idle or from a call(): the backend's list of connections is its own.
    std::shared_ptr<ThreadedConnection> connection;
    call([&](LocalBackend&) { connection = std::make_shared<ThreadedConnection>(*this, worker_); });
    connections_.push_back(connection);
    return connection;
}

void BackendThread::post(std::function<void()> job, bool request) {
    if (threading_ == Threading::Lockstep) {
        held_.push_back(std::move(job));
        return;
    }
    handOverTime();  // the job runs with the backend's clock at the frames' time
    std::vector<std::function<void()>> jobs;
    jobs.push_back(std::move(job));
    const std::uint64_t number = worker_->post(std::move(jobs));
    if (number == 0) {
        logging::warn("embedded backend: a task came after its thread stopped");
    } else if (request) {
        lastRequest_ = number;
    }
}

void BackendThread::handOverTime() {
    if (pending_.empty()) return;
    std::vector<std::function<void()>> jobs;
    // Frame by frame, so the backend's clock adds up exactly as in lockstep.
    jobs.push_back([this, steps = std::move(pending_), target = posted_, worker = worker_.get()] {
        for (const double seconds : steps) backend_->advance(seconds);
        worker->reached(target);
    });
    pending_.clear();
    handedOver_ = posted_;
    if (worker_->post(std::move(jobs)) == 0) logging::warn("embedded backend: a task came after its thread stopped");
}

// (The due time is reckoned on the backend's clock and read on the frames'; a microsecond covers the
// rounding between the two.)
constexpr double kRounding = 1e-6;

void BackendThread::advance(double seconds) {
    posted_ += std::max(0.0, seconds);
    if (threading_ == Threading::Lockstep) {
        post([this, seconds, target = posted_, worker = worker_.get()] {
            backend_->advance(seconds);
            worker->reached(target);
        });
        worker_->post(std::move(held_));
        held_.clear();
        worker_->drain();
        return;
    }
    pending_.push_back(std::max(0.0, seconds));
    // Handed over once a timed task falls due within it (a request takes it along before then); while
    // commits wait for the log's checkpoint, at its interval (the frame does not wait for that one);
    // and every few hundred frames, so an idle screen's steps do not pile up.
    constexpr std::size_t kMostSteps = 600;
    const double checkpointEvery = std::chrono::duration<double>(StateStore::checkpointInterval).count();
    if (worker_->nextDue() <= posted_ + kRounding || pending_.size() >= kMostSteps ||
        (worker_->logWaits() && posted_ - handedOver_ >= checkpointEvery)) {
        handOverTime();
    }
}

void BackendThread::pace() {
    if (threading_ == Threading::Lockstep) return;
    // At real time a request is answered, and a task due within a frame has run, before the next frame;
    // frames that take microseconds wait for that much, and no more.
    worker_->waitFor(lastRequest_);
    if (worker_->nextDue() <= posted_ + kRounding) {
        handOverTime();
        worker_->drain();
    }
}

void BackendThread::deliver() {
    std::erase_if(connections_, [](const auto& weak) { return weak.expired(); });
    for (auto& weak : connections_) {
        if (auto connection = weak.lock()) connection->deliver();
    }
}

void BackendThread::call(const std::function<void(LocalBackend&)>& task) {
    std::exception_ptr failure;
    if (threading_ == Threading::Free) handOverTime();
    std::vector<std::function<void()>> jobs = std::move(held_);
    held_.clear();
    jobs.push_back([&] {
        try {
            task(*backend_);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    if (!worker_->post(std::move(jobs))) throw std::runtime_error("the embedded backend is gone");
    worker_->drain();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace localbackend
