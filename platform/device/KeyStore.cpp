#include "device/KeyStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <sodium.h>

#include "device/Sodium.h"
#include "engine/SafeFile.h"
#include "log/Log.h"

namespace device {
namespace {

// Closes a POSIX descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

std::string lastError() { return std::strerror(errno); }

bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

KeyStore::KeyStore(std::filesystem::path folder, std::string fileName)
    : folder_(std::move(folder)), path_(folder_ / fileName) {}

std::optional<SecretKey> KeyStore::key() {
    if (cached_ || unreadable_) return cached_;
    if (!ensureSodium()) return std::nullopt;
    bool missing = false;
    cached_ = load(missing);
    if (!cached_ && missing) cached_ = create();
    return cached_;
}

std::optional<SecretKey> KeyStore::load(bool& missing) {
    missing = false;
    Descriptor fd(::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) {
        if (errno == ENOENT) {
            missing = true;
            return std::nullopt;
        }
        unreadable(errno == ELOOP ? "it is a symbolic link" : lastError());
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        unreadable(lastError());
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        unreadable(S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file");
        return std::nullopt;
    }
    if ((info.st_mode & 077) != 0) {
        logging::warn("key store: the key file was readable by others; restricting it to its owner");
        ::fchmod(fd.get(), S_IRUSR | S_IWUSR);
    }
    std::array<unsigned char, SecretKey::size + 1> bytes{};
    std::size_t total = 0;
    while (total < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + total, bytes.size() - total);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            sodium_memzero(bytes.data(), bytes.size());
            unreadable(lastError());
            return std::nullopt;
        }
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
    }
    if (total != SecretKey::size) {
        sodium_memzero(bytes.data(), bytes.size());
        logging::error("key store: the key file is damaged (" + std::to_string(total) +
                       " bytes); setting it aside and making a new key");
        if (!engine::setAsideDamaged(path_)) {
            unreadable("it is damaged and cannot be set aside");
            return std::nullopt;
        }
        missing = true;
        return std::nullopt;
    }
    SecretKey key{std::span<const unsigned char, SecretKey::size>(bytes.data(), SecretKey::size)};
    sodium_memzero(bytes.data(), bytes.size());
    return key;
}

std::optional<SecretKey> KeyStore::create() {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        logging::error("key store: cannot create its folder: " + ec.message());
        return std::nullopt;
    }
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ec);

    const SecretKey fresh = SecretKey::generate();
    const std::filesystem::path temp = path_.string() + ".new";
    std::filesystem::remove(temp, ec);
    {
        Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
        if (!fd.valid()) {
            logging::error("key store: cannot create the key file: " + lastError());
            return std::nullopt;
        }
        if (!writeAll(fd.get(), fresh.data(), SecretKey::size) || ::fsync(fd.get()) != 0) {
            logging::error("key store: cannot write the key file: " + lastError());
            std::filesystem::remove(temp, ec);
            return std::nullopt;
        }
    }
    // link() refuses to replace a key that another process made meanwhile; that one wins.
    if (::link(temp.c_str(), path_.c_str()) != 0) {
        const bool raced = errno == EEXIST;
        std::filesystem::remove(temp, ec);
        bool missing = false;
        if (raced) return load(missing);
        logging::error("key store: cannot install the key file: " + lastError());
        return std::nullopt;
    }
    std::filesystem::remove(temp, ec);
    engine::syncFolder(folder_);
    return fresh;
}

void KeyStore::unreadable(const std::string& why) {
    unreadable_ = true;
    logging::error("key store: the key file cannot be read (" + why +
                   "); it is left untouched, and this run keeps its secrets in memory only");
}

}  // namespace device
