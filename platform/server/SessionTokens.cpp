#include "server/SessionTokens.h"

#include <array>

#include <sodium.h>

#include "log/Log.h"

namespace server {
namespace {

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

SessionTokens::SessionTokens(const std::filesystem::path& folder, std::chrono::seconds lifetime)
    : db_(folder / "sessions.sqlite"), lifetime_(lifetime) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    db_.exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
             "CREATE TABLE IF NOT EXISTS sessions (hash TEXT PRIMARY KEY, player TEXT NOT NULL, expires INTEGER NOT NULL)");
    auto purge = db_.prepare("DELETE FROM sessions WHERE expires <= ?");
    purge.bind(1, nowSeconds()).run();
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
    std::array<unsigned char, 32> random{};
    randombytes_buf(random.data(), random.size());
    Issued issued{hex(random.data(), random.size()), ""};
    issued.hash = hashOf(issued.token);
    auto insert = db_.prepare("INSERT OR REPLACE INTO sessions (hash, player, expires) VALUES (?, ?, ?)");
    insert.bind(1, issued.hash).bind(2, player).bind(3, nowSeconds() + lifetime_.count()).run();
    return issued;
}

std::optional<std::pair<std::string, std::string>> SessionTokens::find(const std::string& token) {
    if (token.empty() || token.size() > 128) return std::nullopt;
    const std::string hash = hashOf(token);
    auto select = db_.prepare("SELECT player FROM sessions WHERE hash = ? AND expires > ?");
    select.bind(1, hash).bind(2, nowSeconds());
    if (!select.step()) return std::nullopt;
    return std::pair{select.text(0), hash};
}

void SessionTokens::revoke(const std::string& hash) {
    auto remove = db_.prepare("DELETE FROM sessions WHERE hash = ?");
    remove.bind(1, hash).run();
}

}  // namespace server
