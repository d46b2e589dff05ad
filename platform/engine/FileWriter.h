#pragma once
// Writes small files off the frame thread. The caller hands over the whole new content; a thread of
// its own replaces each file durably (see writeFileDurably) in the order handed over, a newer
// content of a file still waiting replacing the older one (unless a sweep of its folder, or a caller
// waiting for the older one's outcome, lies between). Until a change is on disk, pending() gives the
// file's latest content, so a read right after a write sees the new value. Appends (a log's lines) go
// in the same order and are never merged away. Destruction drains the queue.
//
//   engine::FileWriter::shared().write(folder / "preferences.json", text);
//   if (auto waiting = engine::FileWriter::shared().pending(path)) { ...read waiting->bytes... }
//   engine::FileWriter::shared().sweep(folder, [](std::string_view name) { return name.ends_with(".dat"); });

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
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
    // Told, on the writer's thread, once the change is done (true) or has failed (false, after the failure handler).
    using DoneHandler = std::function<void(bool done)>;
    // Which file names of a folder a sweep deletes; called on both threads, so it must only look at the name.
    using NameFilter = std::function<bool(std::string_view name)>;

    FileWriter();
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // The process-wide writer (drained when the process exits normally).
    static FileWriter& shared();

    // Queues `bytes` as the new content of `path`. `onFailure` (may be empty) hears a failed write;
    // `onDone` (may be empty) hears the outcome, and a write with one is never replaced by a later one.
    void write(const std::filesystem::path& path, std::string bytes, FailureHandler onFailure = {},
               DoneHandler onDone = {});
    // Queues `bytes` to be added at the end of `path` (see appendToFile; its folder is made when
    // missing), after every change queued before it. Not shown by pending().
    void append(const std::filesystem::path& path, std::string bytes, FailureHandler onFailure = {});
    // Queues the deletion of `path`, after the writes queued before it.
    void remove(const std::filesystem::path& path, FailureHandler onFailure = {});
    // Queues the deletion of every entry of `folder`'s top level that is not a folder and whose name
    // `matches` (a link itself, never its target; made writable by the owner first), after every change
    // queued before it and before every one queued after. `onFailure` hears each entry left in place.
    void sweep(const std::filesystem::path& folder, NameFilter matches, FailureHandler onFailure = {});
    // The queued change of `path` not yet on disk, if any (a pending sweep reads as a deletion).
    std::optional<Pending> pending(const std::filesystem::path& path) const;
    // Waits until every queued change is done.
    void flush();

private:
    enum class Kind { Write, Append, Remove, Sweep };
    struct Job {
        Kind kind = Kind::Write;
        std::filesystem::path path;  // the file, or the swept folder
        std::string bytes;
        NameFilter matches;
        FailureHandler onFailure;
        DoneHandler onDone;
        // What `file` will hold after this job, if the job touches it.
        std::optional<Pending> effectOn(const std::filesystem::path& file) const;
    };
    void run();
    void queue(Job job);
    static bool perform(const Job& job);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::optional<Job> inFlight_;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above is ready
};

}  // namespace engine
