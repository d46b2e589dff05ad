/*
 * Runs posted jobs on a fixed set of threads that share one queue: post() adds at the back under
 * the mutex and wakes one thread, and run() takes from the front. The stop flag ends each thread's
 * loop.
 */
#include "server/WorkerPool.h"

#include <algorithm>
#include <exception>
#include <string>

#include "log/Log.h"

namespace server {

WorkerPool::WorkerPool(int threads) {
    // A count of zero or less still gives one thread, since jobs would otherwise wait forever.
    for (int i = 0; i < std::max(1, threads); ++i) threads_.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (auto& thread : threads_) thread.join();
}

void WorkerPool::post(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        try {
            // Runs with the mutex released, so other threads can post and take jobs meanwhile.
            job();
        } catch (const std::exception& e) {
            logging::error(std::string("server: a worker's job failed: ") + e.what());
        }
    }
}

}  // namespace server
