#pragma once
// The sessions of signed-in players: a random token handed to the client, stored only as its hash with
// the player and an expiry, in the backend's store (so they survive a restart and every server process
// on the store knows them). Used on the backend's thread only.
//
// A "sessions.sqlite" that an earlier version kept in the server's folder is imported once at start
// (its live sessions; then renamed "sessions.sqlite.imported"), so signed-in players stay signed in.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "localbackend/Store.h"

namespace server {

class SessionTokens {
public:
    static constexpr const char* olderFileName = "sessions.sqlite";

    // Drops expired sessions and imports an older session file of `folder`. Throws
    // localbackend::StorageError when the store cannot be written.
    SessionTokens(localbackend::Store& store, const std::filesystem::path& folder, std::chrono::seconds lifetime);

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
    void importOlderFile(const std::filesystem::path& folder);

    localbackend::Store& store_;
    std::chrono::seconds lifetime_;
};

}  // namespace server
