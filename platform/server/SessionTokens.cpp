/*
 * Issues, finds and revokes session tokens, keeping their SHA-256 hashes in the store instead of
 * the tokens. issue() and find() both go through hashOf(), so a token is recognised by hashing it
 * again and looking that key up; the same hash is what revoke() takes. Expiries are wall-clock
 * seconds since the epoch, so they keep their meaning across a restart.
 */
#include "server/SessionTokens.h"

#include <array>
#include <vector>

#include <sodium.h>

#include "localbackend/Sqlite.h"
#include "log/Log.h"

namespace server {
namespace {

// Writes two lowercase digits per byte, high half first: 0xa7 becomes "a7". Stored session keys
// have this form, so another case or digit order would no longer match them.
std::string hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0xf];
    }
    return text;
}

}  // namespace

SessionTokens::SessionTokens(localbackend::Store& store, const std::filesystem::path& folder,
                             std::chrono::seconds lifetime)
    : store_(store), lifetime_(lifetime) {
    // sodium_init() returns 1 when the library is already initialised, so just a negative result
    // is a failure. It has to come before the random bytes issue() draws.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    importOlderFile(folder);
    store_.removeExpiredSessions(nowSeconds());
}

std::int64_t SessionTokens::nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string SessionTokens::hashOf(const std::string& token) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(token.data()), token.size());
    return hex(digest.data(), digest.size());
}

SessionTokens::Issued SessionTokens::issue(const std::string& player) {
    // 32 bytes become a token of 64 characters, within the 128 that find() accepts.
    std::array<unsigned char, 32> random{};
    randombytes_buf(random.data(), random.size());
    Issued issued{hex(random.data(), random.size()), ""};
    issued.hash = hashOf(issued.token);
    store_.putSession({issued.hash, player, nowSeconds() + lifetime_.count()});
    return issued;
}

std::optional<std::pair<std::string, std::string>> SessionTokens::find(const std::string& token) {
    // The text comes from the client, so its length is limited before any hashing or store access.
    if (token.empty() || token.size() > 128) return std::nullopt;
    const std::string hash = hashOf(token);
    auto session = store_.session(hash, nowSeconds());
    if (!session) return std::nullopt;
    return std::pair{std::move(session->player), hash};
}

void SessionTokens::revoke(const std::string& hash) { store_.removeSession(hash); }

// The older file held only hashes, players and expiries, as the store does: each live one is copied.
// A file that cannot be read is left where it is (logged) and the server starts without its sessions:
// their players sign in again.
void SessionTokens::importOlderFile(const std::filesystem::path& folder) {
    const auto path = folder / olderFileName;
    std::error_code ec;
    // With the error_code overload a missing or inaccessible file ends the import quietly instead
    // of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return;
    std::vector<localbackend::SessionRecord> sessions;
    try {
        // All rows are read before the store is touched, so an error halfway imports nothing. The
        // database and its statement are destroyed at the end of the try block, ahead of the
        // rename.
        localbackend::sqlite::Database older(path);
        auto rows = older.prepare("SELECT hash, player, expires FROM sessions WHERE expires > ?1");
        rows.bind(1, nowSeconds());
        while (rows.step()) sessions.push_back({rows.text(0), rows.text(1), rows.integer(2)});
    } catch (const localbackend::sqlite::Error& e) {
        logging::error(std::string("server: the older session file cannot be read (") + e.what() +
                       "); left as it is, its players sign in again");
        return;
    }
    store_.begin();  // one transaction for them all
    for (const auto& session : sessions) store_.putSession(session);
    store_.commit({}, nullptr, nullptr);
    // Renamed after the commit: a stop between the two repeats the import at the next start
    // instead of losing the sessions.
    std::filesystem::rename(path, path.string() + ".imported", ec);
    if (ec) {
        logging::warn("server: " + std::string(olderFileName) + " stays beside the store (" + ec.message() +
                      "); its sessions are imported again at the next start");
        return;
    }
    for (const char* side : {"-wal", "-shm"}) std::filesystem::remove(path.string() + side, ec);
    logging::info("server: " + std::to_string(sessions.size()) + " sessions imported from " + olderFileName +
                  " into the backend's store");
}

}  // namespace server
