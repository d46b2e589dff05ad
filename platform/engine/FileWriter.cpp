#include "engine/FileWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/SafeFile.h"

namespace engine {

FileWriter::FileWriter() : thread_([this] { run(); }) {}

FileWriter::~FileWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

FileWriter& FileWriter::shared() {
    static FileWriter writer;
    return writer;
}

void FileWriter::write(const std::filesystem::path& path, std::string bytes, FailureHandler onFailure) {
    queue(path, Job{Pending{false, std::move(bytes)}, std::move(onFailure)});
}

void FileWriter::remove(const std::filesystem::path& path) { queue(path, Job{Pending{true, {}}, {}}); }

void FileWriter::queue(const std::filesystem::path& path, Job job) {
    {
        const std::lock_guard lock(mutex_);
        auto it = queued_.find(path);
        if (it == queued_.end()) {
            order_.push_back(path);
            queued_.emplace(path, std::move(job));
        } else {
            it->second = std::move(job);  // only the newest content matters; it keeps the older place
        }
    }
    wake_.notify_one();
}

std::optional<FileWriter::Pending> FileWriter::pending(const std::filesystem::path& path) const {
    const std::lock_guard lock(mutex_);
    if (auto it = queued_.find(path); it != queued_.end()) return it->second.content;
    if (inFlight_ && inFlight_->first == path) return inFlight_->second;
    return std::nullopt;
}

void FileWriter::flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return order_.empty() && !inFlight_; });
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !order_.empty(); });
        if (order_.empty()) return;  // stopping, and drained
        const std::filesystem::path path = order_.front();
        order_.pop_front();
        auto node = queued_.extract(path);
        Job job = std::move(node.mapped());
        inFlight_.emplace(path, job.content);
        lock.unlock();

        std::string error;
        bool done = true;
        if (job.content.removed) {
            if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
                error = "cannot delete " + path.filename().string() + ": " + std::strerror(errno);
                done = false;
            } else {
                syncFolder(path.parent_path());
            }
        } else {
            done = writeFileDurably(path, job.content.bytes, &error);
        }
        if (!done && job.onFailure) job.onFailure(path, error);

        lock.lock();
        inFlight_.reset();
        if (order_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
