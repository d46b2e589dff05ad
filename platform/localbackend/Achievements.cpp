/*
 * Answers three signed-in requests about coin achievements and, on a repeating timer, looks
 * through the challenges for finished matches to announce. Both paths work from the player's
 * record in "players": the requests list levels or pay one, while the timer pushes newly claimable
 * levels and the nearest milestones. Two fixed tables drive this, one for milestones that are only
 * announced and one for levels that pay. The paid levels kept in the record decide which level
 * comes next, so listing, claiming and announcing agree as long as they go through the same
 * helpers.
 */
#include "localbackend/Achievements.h"

#include <algorithm>
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "localbackend/FinishedChallenges.h"
#include "localbackend/JsonFields.h"
#include "localbackend/LocalBackend.h"
#include "log/Log.h"

namespace localbackend {

namespace {

using nlohmann::json;

// The steps must stay in ascending order, because the first one above the player's count is taken
// as the next milestone.
struct Milestones {
    const char* statistic;  // key in the player's "statistics"
    const char* icon;
    const char* label;      // "Play %d matches" without the number: prefix and suffix
    const char* suffix;
    std::array<int, 5> steps;
};

constexpr std::array<Milestones, 3> kMilestones{{
    {"played", "PlayMatches", "Play ", " matches", {5, 10, 25, 50, 100}},
    {"won", "WinMatches", "Win ", " matches", {3, 10, 25, 50, 100}},
    {"runsScored", "ScoreRuns", "Score ", " runs", {50, 100, 250, 500, 1000}},
}};

// Gives at most one entry for each statistic. With "played" at 7, the step 5 is passed and 10 is
// chosen, giving "Play 10 matches" with 7 of 10. A statistic at zero, or at or beyond its last
// step, adds nothing, so the list can be empty.
json reachableFor(const json& statistics) {
    json list = json::array();
    for (const Milestones& m : kMilestones) {
        const int current = statistics.is_object() ? intField(statistics, m.statistic) : 0;
        if (current <= 0) continue;
        for (const int step : m.steps) {
            // A count equal to the step has reached it: 10 matches played leads to 25, not to 10
            // again.
            if (current >= step) continue;
            list.push_back({{"Icon", m.icon},
                            {"DisplayName", std::string(m.label) + std::to_string(step) + m.suffix},
                            {"CurrentValue", current},
                            {"RequiredValue", step}});
            // Only the nearest milestone is listed; without this, the larger steps would follow
            // it.
            break;
        }
    }
    return list;
}

// --- levelled achievements with rewards -------------------------------------------------------

// The count an achievement follows, read from the records the match results keep.
enum class Counter { Matches, Wins, Runs, Wickets };

// The name is also the key under which paid and told levels are stored in the player's record, so
// renaming an entry would lose track of them. Targets and rewards share an index: level 1 is at
// index 0 in both.
struct Levelled {
    const char* name;  // also the short code of the earned push
    const char* icon;
    const char* displayName;
    const char* description;
    Counter counter;
    std::array<int, 5> targets;
    std::array<int, 5> rewards;  // coins for each level
};

constexpr std::array<Levelled, 4> kLevelled{{
    {"MatchCount", "Matches", "Match maker", "Play matches", Counter::Matches, {1, 5, 10, 25, 50},
     {50, 100, 150, 250, 500}},
    {"Pro", "Wins", "Pro", "Win matches", Counter::Wins, {1, 3, 10, 25, 50}, {75, 150, 250, 400, 750}},
    {"RunScorer", "Runs", "Run scorer", "Score runs", Counter::Runs, {20, 100, 250, 500, 1000},
     {50, 100, 200, 350, 600}},
    {"WicketTaker", "Wickets", "Wicket taker", "Take wickets", Counter::Wickets, {1, 5, 10, 25, 50},
     {50, 100, 200, 350, 600}},
}};
// Sent as "Rewards" in place of a coin amount once the last level is paid.
constexpr int kFinishedStars = 3;

// Wins come from "statistics", the other counts from "careerStats". A record without the object
// counts as 0, so a new player simply has nothing to claim.
int counted(const json& record, Counter counter) {
    const json* career = findObject(record, "careerStats");
    const json* statistics = findObject(record, "statistics");
    switch (counter) {
        case Counter::Matches: return career != nullptr ? intField(*career, "matches") : 0;
        case Counter::Wins: return statistics != nullptr ? intField(*statistics, "won") : 0;
        case Counter::Runs: return career != nullptr ? intField(*career, "runs") : 0;
        case Counter::Wickets: return career != nullptr ? intField(*career, "wickets") : 0;
    }
    return 0;
}

// Levels of `a` already paid to the player.
int claimedLevels(const json& record, const Levelled& a) {
    const json* claims = findObject(record, "achievementClaims");
    // The clamp keeps a stored value outside the table from becoming a bad index in the callers.
    return claims != nullptr ? std::clamp(intField(*claims, a.name), 0, static_cast<int>(a.targets.size())) : 0;
}

// The number of paid levels is also the index of the next one. With 2 levels of "MatchCount" paid,
// index 2 asks for 10 matches. The size check must come first, since with all 5 paid there is no
// target at that index.
bool claimable(const json& record, const Levelled& a) {
    const int claimed = claimedLevels(record, a);
    return claimed < static_cast<int>(a.targets.size()) &&
           counted(record, a.counter) >= a.targets[static_cast<std::size_t>(claimed)];
}

json entryFor(const json& record, const Levelled& a) {
    const int levels = static_cast<int>(a.targets.size());
    const int claimed = claimedLevels(record, a);
    const bool finished = claimed >= levels;
    // Stays on the last level once all are paid: 5 paid levels give index 4, so the entry shows
    // the final target and "Currentlevel" 5 rather than 6.
    const auto current = static_cast<std::size_t>(std::min(claimed, levels - 1));
    return {{"Name", a.name},
            {"Icon", a.icon},
            {"DisplayName", a.displayName},
            {"Description", a.description},
            {"RewardType", finished ? "finished" : "Coin"},
            {"Currentlevel", std::min(claimed + 1, levels)},
            {"Levels", levels},
            {"Rewards", finished ? kFinishedStars : a.rewards[current]},
            {"achievementValue", a.targets[current]},
            {"CurrentCount", counted(record, a.counter)},
            {"IsClaimed", finished},
            {"IsAvailableToClaim", claimable(record, a)}};
}

// The pointer leads into the constant table, so it stays valid; an unknown name gives null.
const Levelled* levelledNamed(const std::string& name) {
    const auto it = std::find_if(kLevelled.begin(), kLevelled.end(), [&](const Levelled& a) { return a.name == name; });
    return it != kLevelled.end() ? &*it : nullptr;
}

// Returns the stored record itself, not a copy, so the claim's changes land in the state. Null
// covers both a missing row and one that is not an object.
json* callerRecord(EventContext& context) {
    json* record = context.backend().row("players", *context.playerId());
    return record != nullptr && record->is_object() ? record : nullptr;
}

json playerAchievements(EventContext& context) {
    const json* record = callerRecord(context);
    if (record == nullptr) return answer::error({{"player", "UNKNOWN"}});
    json list = json::array();
    for (const Levelled& a : kLevelled) list.push_back(entryFor(*record, a));
    return answer::script({{"listOfAchievements", std::move(list)}});
}

// Pays one level for each request, even when several are reached. With 12 wins and nothing paid,
// "Pro" pays 75, 150 and 250 in three claims; a fourth is refused, as level 4 needs 25 wins.
json claimAchievementReward(EventContext& context) {
    const std::string name = context.request().attributes.getString("achievementName").value_or("");
    json* record = callerRecord(context);
    const Levelled* a = levelledNamed(name);
    const json nothing = {{"Type", 0}, {"Value", "0"}, {"Message", ""}, {"isClaimed", false},
                          {"isAvailableToClaim", false}};
    // Must precede the claim check, which dereferences both pointers.
    if (record == nullptr || a == nullptr) return answer::error({{"achievementName", "UNKNOWN"}}, nothing);
    // A level pays once: a repeated claim finds it paid and the next level not reached.
    if (!claimable(*record, *a)) return answer::error({{"achievementName", "NOT_CLAIMABLE"}}, nothing);
    const int claimed = claimedLevels(*record, *a);
    const int amount = a->rewards[static_cast<std::size_t>(claimed)];
    objectAt(*record, "achievementClaims")[a->name] = claimed + 1;
    (*record)["coins"] = intField(*record, "coins") + amount;
    // The paid count has already gone up here, so "isAvailableToClaim" speaks of the next level,
    // while the message names the one just paid.
    return answer::script({{"Type", 0},
                           {"Value", std::to_string(amount)},
                           {"Message", std::string(a->displayName) + " level " + std::to_string(claimed + 1) + " claimed"},
                           {"isClaimed", true},
                           {"isAvailableToClaim", claimable(*record, *a)}});
}

json applicableAchievements(EventContext& context) {
    const json* record = callerRecord(context);
    if (record == nullptr) return answer::error({{"player", "UNKNOWN"}});
    json list = json::array();
    for (const Levelled& a : kLevelled) {
        // Finished achievements are left out, so "Rewards" below is always a coin amount and not
        // the star count.
        if (claimedLevels(*record, a) >= static_cast<int>(a.targets.size())) continue;
        const json entry = entryFor(*record, a);
        list.push_back({{"Name", a.name}, {"Icon", a.icon}, {"DisplayName", a.displayName},
                        {"Description", a.description}, {"RewardType", "Coin"}, {"Rewards", entry["Rewards"]}});
    }
    return answer::script({{"applicableAchievements", std::move(list)}});
}

// Tells the player of every achievement that became claimable and was not told yet.
void announceEarned(LocalBackend& backend, const std::string& playerId) {
    json* found = backend.row("players", playerId);
    if (found == nullptr || !found->is_object()) return;
    json& record = *found;
    json& told = objectAt(record, "achievementsEarnedTold");
    for (const Levelled& a : kLevelled) {
        if (!claimable(record, a)) continue;
        const int level = claimedLevels(record, a) + 1;
        // Holds the highest level told, so an unclaimed level is not announced again after later
        // matches. With 120 runs and nothing paid only level 1 is told; level 2 can follow after a
        // match finished once level 1 is claimed.
        if (intField(told, a.name) >= level) continue;
        told[a.name] = level;
        backend.push(playerId, backend::PushKind::AchievementEarned,
                     {{"achievementName", a.name},
                      {"achievementShortCode", a.name},
                      {"summary", std::string(a.displayName) + " level " + std::to_string(level)},
                      {"scriptData", {{"isAvailableToClaim", true}}}});
    }
}

void announceFinishedMatches(LocalBackend& backend) {
    auto& challenges = backend.table("challenges");
    if (!challenges.is_object()) return;
    bool changed = false;
    for (auto& [id, challenge] : challenges.items()) {
        if (!challenge.is_object() || challenge.value("achievementsAnnounced", false)) continue;
        const auto match = challenge.find("match");
        if (match == challenge.end() || !match->is_object() || !match->value("finished", false)) continue;
        // Marked before the seats are read, so a finished challenge without a usable player list
        // is not examined again on each pass.
        challenge["achievementsAnnounced"] = true;
        changed = true;
        const auto players = challenge.find("players");
        if (players == challenge.end() || !players->is_array()) continue;
        for (const auto& seat : *players) {
            if (!seat.is_object() || seat.value("bot", false) || !seat.contains("id") || !seat["id"].is_string()) continue;
            const std::string playerId = seat["id"].get<std::string>();
            announceEarned(backend, playerId);
            const json* record = backend.peek("players", playerId);
            const json statistics = record != nullptr && record->is_object() ? record->value("statistics", json::object())
                                                                             : json::object();
            json list = reachableFor(statistics);
            if (list.empty()) continue;
            backend.push(playerId, backend::PushKind::ScriptMessage,
                         {{"extCode", "AchievementReachableMessage"},
                          {"data", {{"challengeId", id}, {"sendAchivements", std::move(list)}}}});
        }
    }
    // One save after the loop covers the marks and the told levels of the whole pass; a pass that
    // finds nothing new does not save here.
    if (changed) backend.save();
}

// Each run schedules the next one as its last step, which keeps the checks going. The task holds a
// reference to the backend, which must therefore still exist when it runs.
void watch(LocalBackend& backend) {
    backend.schedule(achievementCheckSeconds, [&backend] {
        announceFinishedMatches(backend);
        // Announced matches are not needed beyond the last few of each player.
        if (retireFinishedChallenges(backend) > 0) backend.save();
        watch(backend);
    });
}

}  // namespace

// Call once for each backend: another call would start a second chain of checks beside the first.
void registerAchievementHandlers(LocalBackend& backend) {
    backend.registerEvent("PlayerAchievements", playerAchievements, Access::SignedIn);
    backend.registerEvent("ClaimForAchievementReward", claimAchievementReward, Access::SignedIn);
    backend.registerEvent("PlayerApplicableAchievements", applicableAchievements, Access::SignedIn);
    watch(backend);
}

}  // namespace localbackend
