/*
 * A plain value type that is copied whole, with public fields and no checks on what is put in
 * them. It can be built empty, from all fifteen values, or from the three currencies alone, which
 * leaves the texts empty.
 */
#pragma once
// Identity and currencies of the older player cache. No running code fills it; readers see an empty record.

#include <optional>
#include <string>

namespace com::tarnwickgames::gamemodels {

struct PlayerInfo {
    std::string id;
    std::string name;
    std::string displayName;
    std::string iconName;
    std::string type;
    // Unset means not known, which differs from a known 0.
    std::optional<int> xp;
    std::optional<int> coins;
    std::optional<int> honor;
    std::string gamerId;
    std::string emailId;
    std::string mobileNumber;
    std::string battingStyle;
    std::string bowlingStyle;
    // Unlike the optional values above, these start at 0, so an unset amount and a real zero look
    // the same.
    int quorvWinnings = 0;
    int quorvBalance = 0;

    PlayerInfo() = default;
    // Nine of the arguments are strings, so two given in the wrong order still compile; match them
    // to the field order.
    PlayerInfo(std::string id, std::string name, std::string displayName, std::string iconName, std::string type,
               std::optional<int> xp, std::optional<int> coins, std::optional<int> honor, std::string gamerId,
               std::string emailId, std::string mobileNumber, std::string battingStyle, std::string bowlingStyle,
               int quorvWinnings, int quorvBalance)
        : id(std::move(id)), name(std::move(name)), displayName(std::move(displayName)),
          iconName(std::move(iconName)), type(std::move(type)), xp(xp), coins(coins), honor(honor),
          gamerId(std::move(gamerId)), emailId(std::move(emailId)), mobileNumber(std::move(mobileNumber)),
          battingStyle(std::move(battingStyle)), bowlingStyle(std::move(bowlingStyle)),
          quorvWinnings(quorvWinnings), quorvBalance(quorvBalance) {}
    // The head-up-display values only.
    PlayerInfo(std::optional<int> xp, std::optional<int> coins, std::optional<int> honor)
        : xp(xp), coins(coins), honor(honor) {}

    // Copies every field of `other`.
    void UpdatePlayerInfo(const PlayerInfo& other) { *this = other; }
};

}  // namespace com::tarnwickgames::gamemodels
