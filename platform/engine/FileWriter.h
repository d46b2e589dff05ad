#pragma once
// Writes small files off the frame thread. The caller hands over the whole new content; a thread of
// its own replaces each file durably (see writeFileDurably) in the order handed over, a newer
// content of a file still waiting replacing the older one. Until a file is on disk, pending() gives
// its latest content, so a read right after a write sees the new value. Destruction drains the queue.
//
//   engine::FileWriter::shared().write(folder / "preferences.json", text);
//   if (auto waiting = engine::FileWriter::shared().pending(path)) { ...read waiting->bytes... }

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class FileWriter {
public:
    // What a file will hold once its queued change is done.
    struct Pending {
        bool removed = false;  // the file will be deleted
        std::string bytes;
    };
    // Told, on the writer's thread, when a change failed (the error says why).
    using FailureHandler = std::function<void(const std::filesystem::path&, const std::string& error)>;

    FileWriter();
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // The process-wide writer (drained when the process exits normally).
    static FileWriter& shared();

    // Queues `bytes` as the new content of `path`. `onFailure` (may be empty) hears a failed write.
    void write(const std::filesystem::path& path, std::string bytes, FailureHandler onFailure = {});
    // Queues the deletion of `path`, after the writes queued before it.
    void remove(const std::filesystem::path& path);
    // The queued change of `path` not yet on disk, if any.
    std::optional<Pending> pending(const std::filesystem::path& path) const;
    // Waits until every queued change is done.
    void flush();

private:
    struct Job {
        Pending content;
        FailureHandler onFailure;
    };
    void run();
    void queue(const std::filesystem::path& path, Job job);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::filesystem::path> order_;
    std::map<std::filesystem::path, Job> queued_;
    std::optional<std::pair<std::filesystem::path, Pending>> inFlight_;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above is ready
};

}  // namespace engine
