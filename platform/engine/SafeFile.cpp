/*
 * Reads, replaces, appends to and sets aside files, and narrows the permissions of files and
 * folders, using POSIX calls. readSmallFile and restrictToOwner check the kind of file on the open
 * descriptor, so the check and the later access concern the same file. Replacement goes through a
 * temporary file that is synced and then renamed over the target, after which the folder is synced
 * too. Most failures come back as false or a status with a text for the caller.
 */
#include "engine/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    bool close() {
        // Forgets the descriptor before closing, so the destructor cannot close the same number
        // again, by then perhaps in use for another file.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part: of 10 bytes it may accept 4, and the next call then sends the
        // 6 from offset 4.
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool fail(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
    return false;
}

std::string errnoText() { return std::strerror(errno); }

}  // namespace

ReadResult readSmallFile(const std::filesystem::path& path, std::size_t limit) {
    ReadResult result;
    // O_NONBLOCK keeps the open from hanging on a named pipe without a writer; the pipe is then
    // turned down by the regular-file test.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) {
        if (errno == ENOENT || errno == ENOTDIR) return result;  // no such file (or no such folder)
        result.status = ReadStatus::Unreadable;
        result.error = errno == ELOOP ? std::string("it is a symbolic link") : errnoText();
        return result;
    }
    // From here on an early return reports Unreadable; only the end of the function changes it to
    // Read.
    result.status = ReadStatus::Unreadable;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.error = errnoText();
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
        return result;
    }
    if (static_cast<std::size_t>(info.st_size) > limit) {
        result.error = "it is larger than " + std::to_string(limit) + " bytes";
        return result;
    }
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (bytes.size() >= limit) break;
            // An unchanged file comes here too, because only a read that returns 0 shows the end
            // and it needs spare room: limit permitting, 100 bytes give a buffer of 456, an empty
            // file one of 256.
            bytes.resize(std::min(limit, bytes.size() * 2 + 256));  // the file grew meanwhile
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + total, bytes.size() - total);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = errnoText();
            return result;
        }
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
    }
    bytes.resize(total);
    result.status = ReadStatus::Read;
    result.bytes = std::move(bytes);
    return result;
}

bool syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.valid() && ::fsync(fd.get()) == 0;
}

bool writeFileDurably(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    struct stat target {};
    if (::lstat(path.c_str(), &target) == 0) {
        if (S_ISLNK(target.st_mode)) return fail(error, path.filename().string() + " is a symbolic link; not written");
        if (!S_ISREG(target.st_mode)) return fail(error, path.filename().string() + " is not a regular file; not written");
    }
    // The temporary file lies beside the target because rename works only within one file system.
    const std::filesystem::path temp = path.string() + ".tmp";
    // A leftover of a write cut short, or anything planted under the temporary name, goes first:
    // unlink never follows a link, and the exclusive create below never reuses a name.
    ::unlink(temp.c_str());
    Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!fd.valid()) return fail(error, "cannot create " + temp.filename().string() + ": " + errnoText());
    // The content must reach the disk before the rename does; otherwise a power cut could leave
    // the target's name on an incomplete file.
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) {
        // Kept now, since unlink may overwrite errno.
        const std::string why = errnoText();
        ::unlink(temp.c_str());
        return fail(error, "cannot write " + temp.filename().string() + ": " + why);
    }
    if (!fd.close()) {
        const std::string why = errnoText();
        ::unlink(temp.c_str());
        return fail(error, "cannot write " + temp.filename().string() + ": " + why);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string why = errnoText();
        ::unlink(temp.c_str());
        return fail(error, "cannot replace " + path.filename().string() + ": " + why);
    }
    // The new content is in place; a folder that cannot be synced only weakens the power-cut guarantee.
    syncFolder(path.parent_path());
    return true;
}

bool appendToFile(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    // Writes straight to the file's end, without a temporary file or a sync, so a failure partway
    // can leave some of the bytes behind.
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!fd.valid()) return fail(error, "cannot open " + path.filename().string() + ": " + errnoText());
    if (!writeAll(fd.get(), bytes) || !fd.close()) {
        return fail(error, "cannot write " + path.filename().string() + ": " + errnoText());
    }
    return true;
}

bool ensurePrivateFolder(const std::filesystem::path& folder, std::string* error) {
    if (folder.empty()) return fail(error, "no folder named");
    if (::mkdir(folder.c_str(), S_IRWXU) == 0) return true;
    if (errno == ENOENT && folder.has_parent_path() && folder.parent_path() != folder) {
        // Missing parents are made private too; a parent that exists is never changed.
        const std::filesystem::path parent = folder.parent_path();
        // An existing parent ends the chain with EEXIST. For a/b/c with nothing there, mkdir of
        // a/b fails with ENOENT, the recursion makes a and then a/b, and c follows below.
        if (::mkdir(parent.c_str(), S_IRWXU) != 0 && errno != EEXIST && !ensurePrivateFolder(parent, error)) {
            return false;
        }
        if (::mkdir(folder.c_str(), S_IRWXU) == 0) return true;
    }
    if (errno != EEXIST) return fail(error, "cannot create " + folder.string() + ": " + errnoText());
    // The folder was there: restrict it when it is ours and open to others.
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return fail(error, "cannot inspect " + folder.string() + ": " + errnoText());
    }
    if (!S_ISDIR(info.st_mode)) return fail(error, folder.string() + " is not a folder");
    // The mask keeps the owner's bits as they are, so 0755 becomes 0700.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0 && info.st_uid == ::geteuid() &&
        ::chmod(folder.c_str(), info.st_mode & S_IRWXU) != 0) {
        return fail(error, "cannot restrict " + folder.string() + " to its owner: " + errnoText());
    }
    return true;
}

bool restrictToOwner(const std::filesystem::path& path, std::string* error) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) {
        // A missing file has nothing to restrict and counts as success.
        if (errno == ENOENT) return true;
        return fail(error, path.filename().string() + (errno == ELOOP ? " is a symbolic link" : ": " + errnoText()));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return fail(error, errnoText());
    if (!S_ISREG(info.st_mode)) return fail(error, path.filename().string() + " is not a regular file");
    // A mode such as 0644 becomes 0600, while 0400 has no group or other bits and stays.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::fchmod(fd.get(), S_IRUSR | S_IWUSR) != 0) {
        return fail(error, "cannot restrict " + path.filename().string() + " to its owner: " + errnoText());
    }
    return true;
}

bool setAsideDamaged(const std::filesystem::path& path) {
    std::error_code ec;
    // An earlier file under the .damaged name is replaced, so only the latest is kept. The
    // error_code overload reports a failed rename without throwing.
    std::filesystem::rename(path, path.string() + ".damaged", ec);
    if (ec) return false;
    syncFolder(path.parent_path());
    return true;
}

}  // namespace engine
