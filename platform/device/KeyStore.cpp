/*
 * Loads or creates the one secret key and caches it for the run. A call for the key first tries
 * the file: a good one is used, a missing or damaged one leads to a new key, and one that cannot
 * be read ends the attempts for this run. New and rewritten keys take the same route, written and
 * synced under a temporary name and then put in place in one step, so the real name does not show
 * a half-written file.
 */
#include "device/KeyStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <sodium.h>

#include "device/SecretBox.h"
#include "device/Sodium.h"
#include "engine/SafeFile.h"
#include "log/Log.h"

namespace device {
namespace {

// Closes a POSIX descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    // A copy would close the same descriptor twice.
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

// The key file: this tag, the key, then the first bytes of a hash of both.
constexpr std::string_view fileTag = "SWKEY2\n";
constexpr std::size_t checkSize = 16;
// With a 7-byte tag and a 32-byte key this is 7 + 32 + 16 = 55 bytes.
constexpr std::size_t fileSize = fileTag.size() + SecretKey::size + checkSize;

void checkOf(const SecretKey& key, std::array<unsigned char, checkSize>& check) {
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, checkSize);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(fileTag.data()), fileTag.size());
    crypto_generichash_update(&state, key.data(), SecretKey::size);
    crypto_generichash_final(&state, check.data(), checkSize);
    // The hash state has absorbed the key, so it is wiped as well.
    sodium_memzero(&state, sizeof state);
}

bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        // One write may take only part of the data, so the loop moves on by the count accepted and
        // repeats an interrupted call.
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

// The path is built from the member, not the parameter, which has been moved from by then; this
// relies on the folder being declared before the path.
KeyStore::KeyStore(std::filesystem::path folder, std::string fileName, std::filesystem::path sealedFolder)
    : folder_(std::move(folder)), path_(folder_ / fileName), sealedFolder_(std::move(sealedFolder)) {}

std::string KeyStore::encodeFile(const SecretKey& key) {
    std::string bytes(fileTag);
    bytes.append(reinterpret_cast<const char*>(key.data()), SecretKey::size);
    std::array<unsigned char, checkSize> check{};
    checkOf(key, check);
    bytes.append(reinterpret_cast<const char*>(check.data()), check.size());
    return bytes;
}

std::optional<SecretKey> KeyStore::decodeFile(std::string_view bytes, std::string& problem, bool* older) {
    if (older != nullptr) *older = false;
    const auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
    // The length alone picks the form: 32 bytes is the older one, 55 the current one, and any
    // other length is refused.
    if (bytes.size() == SecretKey::size) {
        // The older form has no check; one byte repeated is what a zeroed or wiped file holds.
        if (bytes.find_first_not_of(bytes[0]) == std::string_view::npos) {
            problem = "32 bytes all alike";
            return std::nullopt;
        }
        if (older != nullptr) *older = true;
        return SecretKey{std::span<const unsigned char, SecretKey::size>(raw, SecretKey::size)};
    }
    if (bytes.size() != fileSize) {
        problem = std::to_string(bytes.size()) + " bytes, not " + std::to_string(fileSize);
        return std::nullopt;
    }
    if (!bytes.starts_with(fileTag)) {
        problem = "no key file tag";
        return std::nullopt;
    }
    SecretKey key{std::span<const unsigned char, SecretKey::size>(raw + fileTag.size(), SecretKey::size)};
    std::array<unsigned char, checkSize> check{};
    checkOf(key, check);
    // Compares in a time that does not depend on where the bytes differ.
    if (sodium_memcmp(check.data(), raw + fileTag.size() + SecretKey::size, checkSize) != 0) {
        problem = "the check does not match the key";
        return std::nullopt;
    }
    return key;
}

std::optional<SecretKey> KeyStore::key() {
    // An unreadable file is remembered, so later calls return none without logging again. A failed
    // creation is not remembered, and the next call tries once more.
    if (cached_ || unreadable_) return cached_;
    if (!ensureSodium()) return std::nullopt;
    bool missing = false;
    cached_ = load(missing);
    // A new key is made only when the load reports the place as free; any other failure must leave
    // the existing file alone.
    if (!cached_ && missing) cached_ = create();
    return cached_;
}

std::optional<SecretKey> KeyStore::load(bool& missing) {
    missing = false;
    // O_NOFOLLOW makes a symbolic link fail with ELOOP, and O_NONBLOCK keeps the open from hanging
    // on a named pipe. The checks below use the descriptor, so they apply to the very file that
    // was opened.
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
    // Tests the group and other bits: 0644 & 077 is 044 and gets restricted, while 0600 gives 0.
    if ((info.st_mode & 077) != 0) {
        logging::warn("key store: the key file was readable by others; restricting it to its owner");
        ::fchmod(fd.get(), S_IRUSR | S_IWUSR);
    }
    // One byte more than a good file, so a longer one shows up as the wrong length: a 100-byte
    // file is read as 56 bytes and refused.
    std::array<unsigned char, fileSize + 1> bytes{};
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
    std::string problem;
    bool older = false;
    auto key = decodeFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), total), problem, &older);
    sodium_memzero(bytes.data(), bytes.size());
    // An older file has no check of its own, so its key must prove itself on the sealed files.
    if (key && older && !opensSealedFiles(*key)) {
        key.reset();
        problem = "an older key that opens none of the files it sealed";
    }
    if (!key) {
        logging::error("key store: the key file is damaged (" + problem + "); set aside as " +
                       path_.filename().string() +
                       ".damaged and a new key made: what the old key sealed (credentials, saved requests) "
                       "cannot be opened and is set aside when read");
        // The damaged file must be out of the way first, because a new key is never installed over
        // an existing file.
        if (!engine::setAsideDamaged(path_)) {
            unreadable("it is damaged and cannot be set aside");
            return std::nullopt;
        }
        missing = true;
        return std::nullopt;
    }
    if (older) {
        // Rewritten with its check, so later damage is told from a good key.
        if (install(*key, true)) logging::info("key store: the key file is rewritten with its check");
    }
    return key;
}

bool KeyStore::opensSealedFiles(const SecretKey& key) const {
    if (sealedFolder_.empty()) return true;
    std::error_code ec;
    bool sealedSome = false;
    int looked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sealedFolder_, ec)) {
        // Entries of every kind count towards the 64, which bounds the work in a large folder.
        if (++looked > 64) break;
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".qvd") && !name.ends_with(".dat")) continue;
        const engine::ReadResult read = engine::readSmallFile(entry.path(), std::size_t{1} << 20);
        // A file that could not be read counts neither for nor against the key.
        if (read.status != engine::ReadStatus::Read) continue;
        sealedSome = true;
        // A sealed file is a short tag and then the sealed box; the tag's length is not ours to know.
        for (std::size_t offset = 0; offset <= 16 && offset < read.bytes.size(); ++offset) {
            if (unseal(key, std::string_view(read.bytes).substr(offset))) return true;
        }
    }
    // With nothing sealed to test against, the key is accepted; it is refused when at least one
    // sealed file was read and none opened.
    return !sealedSome;
}

bool KeyStore::install(const SecretKey& key, bool replace, bool* raced) {
    const std::filesystem::path temp = path_.string() + ".new";
    std::error_code ec;
    // A leftover from an interrupted run would make the O_EXCL open below fail.
    std::filesystem::remove(temp, ec);
    {
        Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
        if (!fd.valid()) {
            logging::error("key store: cannot create the key file: " + lastError());
            return false;
        }
        std::string bytes = encodeFile(key);
        const bool written = writeAll(fd.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) &&
                             ::fsync(fd.get()) == 0;
        sodium_memzero(bytes.data(), bytes.size());
        if (!written) {
            logging::error("key store: cannot write the key file: " + lastError());
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    // A new key goes in with link(), which refuses to replace a key another process made meanwhile.
    const int placed = replace ? ::rename(temp.c_str(), path_.c_str()) : ::link(temp.c_str(), path_.c_str());
    // Saved at once, since the removal below may change errno. After link() the temporary name is
    // a second name for the key file and has to go; after a successful rename() it is already
    // gone.
    const int why = errno;
    std::filesystem::remove(temp, ec);
    if (placed != 0) {
        // EEXIST means another key file got there first, which the caller handles, so it is not
        // logged as an error.
        if (raced != nullptr) *raced = why == EEXIST;
        if (why != EEXIST) logging::error("key store: cannot install the key file: " + std::string(std::strerror(why)));
        return false;
    }
    engine::syncFolder(folder_);
    return true;
}

std::optional<SecretKey> KeyStore::create() {
    std::string why;
    if (!engine::ensurePrivateFolder(folder_, &why)) {
        logging::error("key store: cannot create its folder: " + why);
        return std::nullopt;
    }
    const SecretKey fresh = SecretKey::generate();
    bool raced = false;
    // The new key is handed out only once its file is in place, so nothing gets sealed with a key
    // that was never stored.
    if (install(fresh, false, &raced)) return fresh;
    bool missing = false;
    if (raced) return load(missing);  // another process made one meanwhile: that one wins
    return std::nullopt;
}

void KeyStore::unreadable(const std::string& why) {
    // From here on key() returns none for the rest of the run.
    unreadable_ = true;
    logging::error("key store: the key file cannot be read (" + why +
                   "); it is left untouched, and this run keeps its secrets in memory only");
}

}  // namespace device
