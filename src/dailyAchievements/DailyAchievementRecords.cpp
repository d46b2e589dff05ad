/*
 * Turns the daily missions answers into plain records, from the outside in: the list answer yields
 * missions, and a mission yields its rewards. A claim answer yields rewards and, when readable,
 * the head-up values. Input of the wrong shape gives default records instead of an error, so
 * callers get a result either way.
 */
#include "dailyAchievements/DailyAchievementRecords.h"

#include <array>

#include "common/JsonValues.h"
#include "log/Log.h"

namespace com::tarnwickgames::dailyAchievements::v2 {

using nlohmann::json;
using common::json_values::child;
using common::json_values::flag;
using common::json_values::text;
using common::json_values::whole;

Rewards Rewards::fromJson(const json& entry) {
    return {whole(entry, "xp"), whole(entry, "Coins"), whole(entry, "CrickCoins")};
}

DailyAchievement DailyAchievement::fromJson(const json& entry) {
    DailyAchievement m;
    if (!entry.is_object()) return m;
    m.name = text(entry, "name");
    m.tittle = text(entry, "title");
    m.description = text(entry, "description");
    m.icon = text(entry, "icon");
    m.rewards = Rewards::fromJson(child(entry, "rewards"));
    m.targetValue = whole(entry, "targetValue");
    m.currentValue = whole(entry, "currentValue");
    m.canClaim = flag(entry, "canClaim");
    m.isClaimed = flag(entry, "isClaimed");
    return m;
}

DailyAchievementData DailyAchievementData::fromJson(const json& answer) {
    DailyAchievementData d;
    if (!answer.is_object()) return d;
    const auto it = answer.find("missions");
    if (it == answer.end() || !it->is_array()) return d;
    for (const json& entry : *it) {
        // A non-object entry returns this default mission: empty texts, zero counts and false
        // flags.
        if (!entry.is_object()) {
            // One bad entry costs only itself. A list of record, null, record yields two missions
            // in their original order.
            logging::warn("daily missions: a list entry that is not a record is skipped");
            continue;
        }
        d.dailyAchievements.push_back(DailyAchievement::fromJson(entry));
    }
    return d;
}

claimResponse claimResponse::fromJson(const json& answer) {
    claimResponse r;
    const json& claim = child(answer, "claimResponse");
    r.rewards.missionRewards = Rewards::fromJson(child(claim, "rewards"));
    // contains is false for a value that is not an object, so a missing claim leaves hud empty.
    // The check must come before the lookup, because operator[] on a const json requires the key
    // to exist.
    if (claim.contains("HUD")) {
        std::string error;
        r.rewards.hud = HudData::fromJson(claim["HUD"], &error);
        if (!r.rewards.hud) logging::warn("daily missions: the claim's head-up values are unreadable: " + error);
    }
    return r;
}

std::optional<MissionType> missionTypeNamed(std::string_view name) {
    // The position in this table is the enumerator's value, so both orders must stay equal:
    // "joinTournament" sits at index 2 and becomes MissionType 2. A new kind needs an entry here,
    // a larger array size and a matching enumerator.
    static constexpr std::array<std::string_view, 16> names{
        "dailyMatch",           "fiveChallenges",           "joinTournament",        "friendJoin",
        "fiveChallengesWin",    "tenTournamentMatches",     "unlockCard",            "winACampaignMatch",
        "playWithTwoUniqueFriends", "tenChallengesWin",     "tenTournamentMatchesWin", "updateTwoCards",
        "playTenFriendMatches", "winTenFriendMatches",      "createAPrivateTournament", "createFivePrivateTournaments"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<MissionType>(i);
    }
    return std::nullopt;
}

}  // namespace com::tarnwickgames::dailyAchievements::v2
