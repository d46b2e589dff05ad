#pragma once
// Player records of the embedded backend: the stored record of each player (state "players", by
// user id) and the "GetPlayerInfo" answer built from it.

#include <string>

#include <nlohmann/json.hpp>

namespace localbackend {

class LocalBackend;

// What an account knows about a player when it is created.
struct NewPlayer {
    std::string userId;
    std::string loginName;
    std::string displayName;
    std::string playerType;  // "STORE_GUEST_PLAYER" or "STORES_FREE_PLAYER"
    std::string deviceId;
    std::string emailId;
    std::string phoneNumber;
    std::string referralCodeUsed;
};

// The stored record of a new player: starter cards, one active deck of them, starting coins.
nlohmann::json newPlayerRecord(const NewPlayer& player);

// The "playerInfo" document of a stored record: every field the client's player models read. Fields
// missing or mistyped in the record read as their starting values.
nlohmann::json playerInfoDocument(const nlohmann::json& record);

// Registers "GetPlayerInfo" (signed-in players).
void registerPlayerHandlers(LocalBackend& backend);

}  // namespace localbackend
