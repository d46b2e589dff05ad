#pragma once
// The signed-in player's metadata (identity, currencies, level, profile, friends, tournament-creation rules),
// read from the player document of the player record. A value record: copied whenever it is read or assigned.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

#include "data/CreateTournamentInfo.h"
#include "data/FriendsList.h"

namespace com::tarnwickgames::data {

struct PlayerMetaData {
    std::string deviceId;                       // "deviceId"
    std::string referalCodeUsed;                // "referralCodeUsed"
    std::string icon;                           // "icon" ("default" when the player has none)
    std::string userName;                       // "userName"
    std::string playerId;                       // "playerId", required
    std::string email;                          // "email"
    std::string activeDeck;                     // "activeDeck": name of the active deck
    std::string displayName;                    // "displayName"
    int honor = 0;                              // "honor"
    int coins = 0;                              // "coins"
    int cricketCoins = 0;                       // "playerCrickCoins"
    int xpRank = 0;                             // "xpRank" (0 means none)
    std::string playerLevel;                    // "playerLevel": level name
    int gameCoins = 0;                          // "gameCoins"
    int level = 0;                              // "level"
    int xp = 0;                                 // "xp"
    bool matchesPlayed = false;                 // "matchesPlayed"
    std::string bowlingStyle;                   // "bowlingStyle"
    std::string battingStyle;                   // "battingStyle"
    std::string emailId;                        // "emailId"
    std::string mobileNumber;                   // "phoneNumber"
    std::string type;                           // "type"
    std::string referralCode;                   // "referralCode"
    bool maskPlayerPlayingType = false;         // "maskPlayerPlayingType"
    bool maskPlayerPlayingStyle = false;        // "maskPlayerPlayingStyle"
    std::string playerType;                     // "playerType": "STORE_GUEST_PLAYER" or "STORES_FREE_PLAYER"
    int availableHintCount = 0;                 // "hintTokens"
    std::vector<FriendsList> friendsList;       // "friendsList"
    CreateTournamentInfo createtournamentInfo;  // "createTournamentInfo"

    // Reads the members by wire name from the player document; "playerId" is required, absent members keep
    // their defaults, unknown ones are ignored. On failure returns nothing and writes the failing member to
    // `error`, or logs it when `error` is null.
    static std::optional<PlayerMetaData> fromJson(const backend::JsonValue& j, std::string* error = nullptr);
};

}  // namespace com::tarnwickgames::data
