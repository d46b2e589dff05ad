#pragma once
// The daily missions answers, read by wire name. Missing keys leave numbers at 0, texts empty and
// flags false; unknown keys are ignored.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/v2/HudData.h"

namespace com::tarnwickgames::dailyAchievements::v2 {

// A mission's reward.
struct Rewards {
    int xp = 0;          // "xp"
    int Coins = 0;       // "Coins"
    int CrickCoins = 0;  // "CrickCoins": premium coins

    static Rewards fromJson(const nlohmann::json& entry);
    bool operator==(const Rewards&) const = default;
};

// One of the day's missions.
struct DailyAchievement {
    std::string name;         // "name": a MissionType member name; names the icon, sent when claiming
    std::string tittle;       // "title"
    std::string description;  // "description"
    std::string icon;         // "icon": kept, not shown
    Rewards rewards;          // "rewards"
    int targetValue = 0;      // "targetValue"
    int currentValue = 0;     // "currentValue"
    bool canClaim = false;    // "canClaim"
    bool isClaimed = false;   // "isClaimed"

    static DailyAchievement fromJson(const nlohmann::json& entry);
    bool operator==(const DailyAchievement&) const = default;
};

// The list answer.
struct DailyAchievementData {
    std::vector<DailyAchievement> dailyAchievements;  // "missions"; missing or malformed: none

    static DailyAchievementData fromJson(const nlohmann::json& answer);
};

// The player's head-up values after a claim; the same record the match end carries.
using HudData = game::v2::HudData;

struct claimRewards {
    Rewards missionRewards;      // "rewards"
    std::optional<HudData> hud;  // "HUD"; none when missing or unreadable, so nothing is overwritten

    bool operator==(const claimRewards&) const = default;
};

// The claim answer.
struct claimResponse {
    claimRewards rewards;  // "claimResponse"

    static claimResponse fromJson(const nlohmann::json& answer);
};

// The mission kinds, compared with a mission's name exactly.
enum class MissionType {
    dailyMatch = 0, fiveChallenges = 1, joinTournament = 2, friendJoin = 3, fiveChallengesWin = 4,
    tenTournamentMatches = 5, unlockCard = 6, winACampaignMatch = 7, playWithTwoUniqueFriends = 8,
    tenChallengesWin = 9, tenTournamentMatchesWin = 10, updateTwoCards = 11, playTenFriendMatches = 12,
    winTenFriendMatches = 13, createAPrivateTournament = 14, createFivePrivateTournaments = 15
};

// The member named exactly `name`, if any.
std::optional<MissionType> missionTypeNamed(std::string_view name);

}  // namespace com::tarnwickgames::dailyAchievements::v2
