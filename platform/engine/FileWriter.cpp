/*
 * Runs file writes, appends, deletions and folder sweeps on one background thread, in queue order,
 * so callers do not wait for the disk. Public calls wrap their request in a Job and pass it to
 * queue(), which may fold it into an older one; run() takes jobs one at a time and perform()
 * carries them out. mutex_ guards jobs_, inFlight_ and stopping_, and is released during disk
 * work. pending() lets a reader see changes that have not reached the disk yet. Failure and done
 * handlers run on the writer thread.
 */
#include "engine/FileWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/SafeFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// One spelling per folder, so "data/" and "data" name the same sweep.
fs::path tidy(const fs::path& path) {
    // Works on the text alone: symbolic links are not followed and relative paths stay relative.
    // "a/../data/" becomes "data/" and then "data", while the root keeps its slash.
    fs::path normal = path.lexically_normal();
    if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

}  // namespace

// The thread may enter run() at once, so the members it uses must be declared ahead of thread_.
FileWriter::FileWriter() : thread_([this] { run(); }) {}

FileWriter::~FileWriter() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock so the writer cannot miss it between testing its condition and going
        // to sleep. Jobs still queued are carried out before join() returns, so what their
        // handlers refer to must live that long.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

FileWriter& FileWriter::shared() {
    static FileWriter writer;
    return writer;
}

// Tells what the file will be once this job has run: its new bytes, or gone. An empty result means
// the job does not settle that, and the caller looks at an older one.
std::optional<FileWriter::Pending> FileWriter::Job::effectOn(const fs::path& file) const {
    switch (kind) {
    case Kind::Write:
        if (path == file) return Pending{false, bytes};
        break;
    case Kind::Append: break;  // what the file holds besides is not known here
    case Kind::Remove:
        if (path == file) return Pending{true, {}};
        break;
    case Kind::Sweep:
        // A sweep reaches only files directly in its folder. The filter runs here with the mutex
        // held, possibly while the writer thread calls it too, so it must allow concurrent calls
        // and must not call back into the writer.
        if (file.parent_path() == path && matches(file.filename().string())) return Pending{true, {}};
        break;
    }
    return std::nullopt;
}

void FileWriter::write(const fs::path& path, std::string bytes, FailureHandler onFailure, DoneHandler onDone) {
    queue(Job{Kind::Write, tidy(path), std::move(bytes), {}, std::move(onFailure), std::move(onDone)});
}

void FileWriter::append(const fs::path& path, std::string bytes, FailureHandler onFailure) {
    queue(Job{Kind::Append, tidy(path), std::move(bytes), {}, std::move(onFailure), {}});
}

void FileWriter::remove(const fs::path& path, FailureHandler onFailure) {
    queue(Job{Kind::Remove, tidy(path), {}, {}, std::move(onFailure), {}});
}

void FileWriter::sweep(const fs::path& folder, NameFilter matches, FailureHandler onFailure) {
    // An empty filter would throw when called, so such a sweep is dropped without calling
    // onFailure.
    if (!matches) return;
    queue(Job{Kind::Sweep, tidy(folder), {}, std::move(matches), std::move(onFailure), {}});
}

void FileWriter::queue(Job job) {
    {
        const std::lock_guard lock(mutex_);
        bool merged = false;
        // Appends always queue, since each adds to the file, and so do sweeps. Writing a=1, b=1,
        // a=2 leaves two jobs, a=2 and then b=1. The replaced job's failure handler goes with it.
        // A job already in flight is not in jobs_ and so is never replaced.
        if (job.kind != Kind::Sweep && job.kind != Kind::Append) {
            // Only the newest content matters; it keeps the older place, unless a sweep of the folder
            // lies between (the file would come back after it) or someone waits for the older outcome.
            // A write or a deletion also stands for the lines appended before it.
            for (auto it = jobs_.rbegin(); it != jobs_.rend(); ++it) {
                if (it->kind == Kind::Sweep && it->path == job.path.parent_path()) break;
                if (it->kind == Kind::Sweep || it->path != job.path) continue;
                if (!it->onDone) {
                    *it = std::move(job);
                    merged = true;
                }
                break;
            }
        }
        if (!merged) jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::optional<FileWriter::Pending> FileWriter::pending(const fs::path& path) const {
    const fs::path file = tidy(path);
    const std::lock_guard lock(mutex_);
    // Newest first, because the last job to touch the file decides its content; the job in flight
    // is older than any queued one and comes last.
    for (auto it = jobs_.rbegin(); it != jobs_.rend(); ++it) {
        if (auto effect = it->effectOn(file)) return effect;
    }
    if (inFlight_) return inFlight_->effectOn(file);
    return std::nullopt;
}

void FileWriter::flush() {
    std::unique_lock lock(mutex_);
    // Must not be called from a handler: inFlight_ stays set until the handler returns, so the
    // writer thread would wait for itself.
    idle_.wait(lock, [this] { return jobs_.empty() && !inFlight_; });
}

bool FileWriter::perform(const Job& job) {
    const auto failed = [&job](const fs::path& path, const std::string& error) {
        if (job.onFailure) job.onFailure(path, error);
    };
    switch (job.kind) {
    case Kind::Write: {
        std::string error;
        if (writeFileDurably(job.path, job.bytes, &error)) return true;
        failed(job.path, error);
        return false;
    }
    case Kind::Append: {
        if (job.path.has_parent_path()) ensurePrivateFolder(job.path.parent_path());
        std::string error;
        if (appendToFile(job.path, job.bytes, &error)) return true;
        failed(job.path, error);
        return false;
    }
    case Kind::Remove:
        // A file that is already gone counts as deleted.
        if (::unlink(job.path.c_str()) != 0 && errno != ENOENT) {
            failed(job.path, "cannot delete " + job.path.filename().string() + ": " + std::strerror(errno));
            return false;
        }
        syncFolder(job.path.parent_path());
        return true;
    case Kind::Sweep: {
        std::error_code ec;
        if (!fs::is_directory(job.path, ec)) return true;
        // Names are gathered before anything is deleted, as removing entries during a directory
        // walk makes its results unspecified.
        std::vector<fs::path> doomed;
        for (fs::directory_iterator it(job.path, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code statusError;
            // Looks at the link itself, so a link to a folder is removed as a link and the folder
            // behind it stays.
            const auto status = it->symlink_status(statusError);
            if (statusError || fs::is_directory(status)) continue;
            if (job.matches(it->path().filename().string())) doomed.push_back(it->path());
        }
        bool done = true;
        // Files found before the listing failed are still deleted, but the job reports failure.
        if (ec) {
            failed(job.path, "folder not fully listed: " + ec.message());
            done = false;
        }
        for (const fs::path& file : doomed) {
            std::error_code fileError;
            // Changing permissions would follow a link and alter its target, so links are left
            // out.
            if (!fs::is_symlink(fs::symlink_status(file, fileError))) {
                fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, fileError);
            }
            fileError.clear();
            // A false result without an error means the file had already vanished, which is no
            // failure.
            if (!fs::remove(file, fileError) && fileError) {
                failed(file, "cannot delete " + file.filename().string() + ": " + fileError.message());
                done = false;
            }
        }
        if (!doomed.empty()) syncFolder(job.path);
        return done;
    }
    }
    return false;
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and drained
        // Moved out of the queue and into inFlight_ under one lock, so pending() and flush() never
        // find the job in neither place.
        inFlight_.emplace(std::move(jobs_.front()));
        jobs_.pop_front();
        lock.unlock();

        // Only this thread changes inFlight_, and only under the lock; reading it here needs none.
        const bool done = perform(*inFlight_);
        // Called without the lock, so a handler may queue further work.
        if (inFlight_->onDone) inFlight_->onDone(done);

        lock.lock();
        inFlight_.reset();
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
