#pragma once
// The sessions of signed-in players: a random token handed to the client, stored only as its hash with
// the player and an expiry, in "sessions.sqlite" of the server's folder (so they survive a restart).
// Used on the backend's thread only.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "localbackend/Sqlite.h"

namespace server {

class SessionTokens {
public:
    // Opens or creates the table. Throws localbackend::sqlite::Error when the file cannot be used.
    SessionTokens(const std::filesystem::path& folder, std::chrono::seconds lifetime);

    struct Issued {
        std::string token;  // goes to the client, never stored or logged
        std::string hash;
    };
    Issued issue(const std::string& player);
    // The player of a live token, with its hash; none for an unknown, revoked or expired one.
    std::optional<std::pair<std::string, std::string>> find(const std::string& token);
    void revoke(const std::string& hash);

    static std::string hashOf(const std::string& token);

private:
    static std::int64_t nowSeconds();

    localbackend::sqlite::Database db_;
    std::chrono::seconds lifetime_;
};

}  // namespace server
