#include "localbackend/BackendThread.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <variant>

#include "log/Log.h"

namespace localbackend {

// The thread and its queue. Shared with the transports, so one that outlives the backend can tell.
class BackendThread::Worker {
public:
    Worker() : thread_([this] { loop(); }) {}
    ~Worker() { stop(); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Queues jobs; false once the thread has stopped.
    bool post(std::vector<std::function<void()>> jobs) {
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) return false;
            for (auto& job : jobs) queue_.push_back(std::move(job));
            posted_ += jobs.size();
        }
        wake_.notify_one();
        return true;
    }

    // Waits until every job queued so far has run.
    void drain() {
        std::unique_lock lock(mutex_);
        const std::uint64_t target = posted_;
        done_.wait(lock, [&] { return finished_ >= target; });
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

    // Backend time reached by the advances that have run.
    void reached(double time) {
        const std::lock_guard lock(mutex_);
        reached_ = time;
        done_.notify_all();
    }

    // Waits until backend time has reached `time` (or the thread stopped), until `deadline` at most.
    void waitUntilReached(double time, std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        done_.wait_until(lock, deadline, [&] { return reached_ >= time || stopping_; });
    }

    bool stopped() {
        const std::lock_guard lock(mutex_);
        return stopping_;
    }

private:
    void loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and nothing left
            auto job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            try {
                job();
            } catch (const std::exception& e) {
                logging::error(std::string("embedded backend: a task failed on its thread: ") + e.what());
            }
            job = nullptr;  // what it held goes on this thread
            lock.lock();
            ++finished_;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::function<void()>> queue_;
    std::uint64_t posted_ = 0;
    std::uint64_t finished_ = 0;
    bool stopping_ = false;
    double reached_ = 0.0;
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
        owner_->post([connection = connection_, request] { connection->send(request); });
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
      worker_(std::make_shared<Worker>()), started_(std::chrono::steady_clock::now()) {}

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

void BackendThread::post(std::function<void()> job) {
    if (threading_ == Threading::Lockstep) {
        held_.push_back(std::move(job));
        return;
    }
    std::vector<std::function<void()>> jobs;
    jobs.push_back(std::move(job));
    if (!worker_->post(std::move(jobs))) logging::warn("embedded backend: a task came after its thread stopped");
}

void BackendThread::advance(double seconds) {
    posted_ += std::max(0.0, seconds);
    const double target = posted_;
    post([this, seconds, target, worker = worker_.get()] {
        backend_->advance(seconds);
        worker->reached(target);
    });
    if (threading_ == Threading::Lockstep) {
        worker_->post(std::move(held_));
        held_.clear();
        worker_->drain();
    }
}

void BackendThread::pace() {
    if (threading_ == Threading::Lockstep) return;
    // Frames that run ahead of real time (a headless loop) wait, at most until real time catches up,
    // for the backend to be within maxLagSeconds, rather than running ahead of every answer. At the
    // display's pace the frames are never ahead, so this returns at once.
    const std::chrono::duration<double> ahead =
        std::chrono::duration<double>(posted_) - (std::chrono::steady_clock::now() - started_);
    if (ahead.count() > maxLagSeconds) {
        worker_->waitUntilReached(posted_ - maxLagSeconds,
                                  std::chrono::steady_clock::now() +
                                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(ahead));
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
