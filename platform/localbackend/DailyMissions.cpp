/*
 * Gives each player a set of missions for the day, counts play towards them and pays each one
 * once. The handlers and the recording functions all reach a player's state through one step that
 * replaces it when it belongs to another day, so counts and claims do not carry over. Recorders
 * only raise named counters; a mission names a counter and a target, and the two are compared when
 * missions are listed or claimed. Listing and claiming build their entry with the same function,
 * which keeps what is shown and what is paid in step.
 */
#include "localbackend/DailyMissions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <vector>

#include "localbackend/DailyBonus.h"
#include "localbackend/EventContext.h"
#include "localbackend/JsonFields.h"
#include "localbackend/LocalBackend.h"
#include "log/Log.h"

namespace localbackend {

namespace {

using nlohmann::json;

// Must match the day length used by the daily bonus, so that both roll over at the same second.
constexpr std::int64_t kDay = 86400;
constexpr std::size_t kDrawn = 3;  // missions drawn each day besides the "always" ones

// One row of the built-in table. The counter is the progress key that recorders raise, and rows
// may share one: the two tournament match missions both read "tournamentMatches", with targets 1
// and 10.
struct StandardMission {
    const char* name;
    const char* title;
    const char* description;
    const char* counter;
    int target;
    int coins, crickCoins, xp;
    bool always;
};

// The table written when the backend has none.
constexpr std::array<StandardMission, 18> kStandard{{
    {"dailyMatch", "Daily match", "Play a match today", "matches", 1, 50, 1, 10, true},
    {"fiveChallenges", "Five matches", "Play 5 matches", "matches", 5, 150, 2, 30, false},
    {"fiveChallengesWin", "Five wins", "Win 5 matches", "wins", 5, 250, 3, 50, false},
    {"tenChallengesWin", "Ten wins", "Win 10 matches", "wins", 10, 500, 5, 100, false},
    {"scoreThirtyRuns", "Run machine", "Score 30 runs", "runs", 30, 100, 1, 20, false},
    {"takeTwoWickets", "Strike bowler", "Take 2 wickets", "wickets", 2, 100, 1, 20, false},
    {"playTenFriendMatches", "Friendly rivals", "Play 10 matches with friends", "friendMatches", 10, 300, 3, 60, false},
    {"playWithTwoUniqueFriends", "Two friends", "Play 2 different friends", "uniqueFriends", 2, 150, 2, 30, false},
    {"winTenFriendMatches", "Friendly champion", "Win 10 matches with friends", "friendWins", 10, 500, 5, 100, false},
    {"joinTournament", "Tournament player", "Play a tournament match", "tournamentMatches", 1, 100, 1, 20, false},
    {"tenTournamentMatches", "Tournament regular", "Play 10 tournament matches", "tournamentMatches", 10, 400, 4, 80, false},
    {"tenTournamentMatchesWin", "Tournament winner", "Win 10 tournament matches", "tournamentWins", 10, 600, 6, 120, false},
    {"winACampaignMatch", "Campaigner", "Win a campaign match", "campaignWins", 1, 150, 2, 30, false},
    {"updateTwoCards", "Card trainer", "Upgrade 2 cards", "cardUpgrades", 2, 150, 2, 30, false},
    {"unlockCard", "Collector", "Unlock a card", "cardUnlocks", 1, 100, 1, 20, false},
    {"createAPrivateTournament", "Host", "Create a private tournament", "privateTournaments", 1, 100, 1, 20, false},
    {"createFivePrivateTournaments", "Organiser", "Create 5 private tournaments", "privateTournaments", 5, 400, 4, 80, false},
    {"friendJoin", "Bring a friend", "A friend registers with your code", "friendsJoined", 1, 200, 2, 40, false},
}};

std::int64_t today(LocalBackend& backend) {
    const std::int64_t now = backendEpochSeconds(backend);
    // Rounds down for times before the epoch too, in the same way as the daily bonus.
    return now >= 0 ? now / kDay : (now - kDay + 1) / kDay;
}

// Returns the stored table itself, not a copy. A table with at least one entry is used as it
// stands; an empty one, or a value that is not an object, is replaced by the standard missions.
json& missionTable(LocalBackend& backend) {
    json& table = backend.table("dailyMissionTable");
    if (table.is_object() && !table.empty()) return table;
    table = json::object();
    for (const StandardMission& m : kStandard) {
        table[m.name] = {{"title", m.title},      {"description", m.description}, {"icon", m.name},
                         {"counter", m.counter},  {"target", m.target},           {"always", m.always},
                         {"rewards", {{"xp", m.xp}, {"Coins", m.coins}, {"CrickCoins", m.crickCoins}}}};
    }
    return table;
}

// The "always" missions, then kDrawn others in name order starting at a place fixed by the date.
std::vector<std::string> drawFor(std::int64_t day, const json& table) {
    std::vector<std::string> always;
    std::vector<std::string> others;
    // The JSON object iterates in key order, so the order of rows in kStandard has no effect, and
    // the same table and day give every player the same draw.
    for (const auto& [name, mission] : table.items()) {
        if (!mission.is_object()) continue;
        (flagField(mission, "always") ? always : others).push_back(name);
    }
    std::vector<std::string> drawn = always;
    if (others.empty()) return drawn;
    const auto n = static_cast<std::int64_t>(others.size());
    // Moves the start by 7 places a day. With the 17 standard missions left to draw from, day
    // 20000 gives 140000 % 17 = 5 and the next day 12. Adding n before the second remainder keeps
    // the index from going negative for days before the epoch.
    const auto start = static_cast<std::size_t>(((day * 7) % n + n) % n);
    // Wraps at the end of the list: a start of 16 among 17 takes 16, 0 and 1. The minimum stops a
    // short list from giving the same mission twice.
    for (std::size_t i = 0; i < std::min(kDrawn, others.size()); ++i) drawn.push_back(others[(start + i) % others.size()]);
    return drawn;
}

json* playerRecord(LocalBackend& backend, const std::string& playerId) {
    json* record = backend.row("players", playerId);
    return record != nullptr && record->is_object() ? record : nullptr;
}

// The player's missions of today, started afresh when the stored ones are of another day.
json& todaysMissions(LocalBackend& backend, json& record) {
    const std::int64_t day = today(backend);
    // A reference into the player's record, so whatever callers change through it lands in that
    // record.
    json& mine = objectAt(record, "dailyMissions");
    // Types are tested as well as presence, so state of an unexpected shape is started afresh
    // instead of making get throw.
    const bool current = mine.contains("day") && mine["day"].is_number_integer() && mine["day"].get<std::int64_t>() == day &&
                         mine.contains("missions") && mine["missions"].is_array();
    if (!current) {
        // Everything is replaced together, so a reward left unclaimed yesterday is gone. Only
        // mission names are kept: the set stays fixed for the day, but titles, targets and rewards
        // are read from the table on each request.
        mine = {{"day", day}, {"missions", drawFor(day, missionTable(backend))}, {"progress", json::object()},
                {"friends", json::array()}, {"claimed", json::array()}};
    }
    return mine;
}

bool claimed(const json& mine, const std::string& name) {
    const std::vector<std::string> done = stringList(mine.value("claimed", json::array()));
    return std::find(done.begin(), done.end(), name) != done.end();
}

// A counter that nothing has raised today has no key yet and reads as 0, as does a mission without
// a counter name.
int progressOf(const json& mine, const json& mission) {
    const std::string counter = textField(mission, "counter");
    const json* progress = findObject(mine, "progress");
    return progress != nullptr && !counter.empty() ? intField(*progress, counter.c_str()) : 0;
}

json entryFor(const std::string& name, const json& mission, const json& mine) {
    // A target of at least 1 keeps a mission with a zero or negative target from being claimable
    // before any play.
    const int target = std::max(1, intField(mission, "target", 1));
    // Capped for display: 45 runs towards a target of 30 show as 30. The cap equals the target, so
    // the comparison for canClaim still holds.
    const int current = std::min(progressOf(mine, mission), target);
    const bool paid = claimed(mine, name);
    const json* rewards = findObject(mission, "rewards");
    return {{"name", name},
            {"title", textField(mission, "title")},
            {"description", textField(mission, "description")},
            {"icon", textField(mission, "icon")},
            {"rewards", {{"xp", rewards ? intField(*rewards, "xp") : 0},
                         {"Coins", rewards ? intField(*rewards, "Coins") : 0},
                         {"CrickCoins", rewards ? intField(*rewards, "CrickCoins") : 0}}},
            {"targetValue", target},
            {"currentValue", current},
            {"canClaim", current >= target && !paid},
            {"isClaimed", paid}};
}

// Dereferences the player id unchecked, which relies on both handlers being registered for
// signed-in callers.
json* callerRecord(EventContext& context) { return playerRecord(context.backend(), *context.playerId()); }

json list(EventContext& context) {
    json* record = callerRecord(context);
    if (record == nullptr) return answer::error({{"player", "UNKNOWN"}});
    // Listing can write: the first request of a day creates the day's set in the record.
    json& mine = todaysMissions(context.backend(), *record);
    const json& table = missionTable(context.backend());
    json missions = json::array();
    for (const std::string& name : stringList(mine["missions"])) {
        // A mission taken out of the table since the morning is no longer offered.
        if (!table.contains(name) || !table[name].is_object()) continue;
        missions.push_back(entryFor(name, table[name], mine));
    }
    return answer::script({{"missions", std::move(missions)}});
}

// A refusal goes out as an ordinary script answer with a message, unlike the unknown player case,
// which uses answer::error.
json refused(const std::string& message) { return answer::script({{"Response", "failure"}, {"Message", message}}); }

json claim(EventContext& context) {
    // A missing name becomes empty text and is then looked up like any other.
    const std::string name = context.request().attributes.getString("missionName").value_or("");
    json* record = callerRecord(context);
    if (record == nullptr) return answer::error({{"player", "UNKNOWN"}});
    json& mine = todaysMissions(context.backend(), *record);
    const json& table = missionTable(context.backend());
    const std::vector<std::string> todays = stringList(mine["missions"]);
    // Both lookups are needed: a mission in the table may not be in today's set, and one in
    // today's set may have left the table since.
    if (std::find(todays.begin(), todays.end(), name) == todays.end() || !table.contains(name) ||
        !table[name].is_object()) {
        return refused("This is not one of today's missions");
    }
    // A copy made before anything is changed, so the amounts paid and the rewards reported below
    // are the same ones.
    const json entry = entryFor(name, table[name], mine);
    // Each mission pays once a day: a repeat finds it paid.
    if (entry["isClaimed"].get<bool>()) return refused("This mission's reward was claimed already");
    // Comes after the paid check because canClaim is false for a paid mission as well; the other
    // way round, a repeat would be told to complete the mission.
    if (!entry["canClaim"].get<bool>()) return refused("Complete the mission first");
    const json& rewards = entry["rewards"];
    const int coins = rewards["Coins"].get<int>();
    const int crickCoins = rewards["CrickCoins"].get<int>();
    const int xp = rewards["xp"].get<int>();
    // The claim is noted in the same record that receives the reward, and it is what makes a later
    // call find the mission paid.
    arrayAt(mine, "claimed").push_back(name);
    (*record)["coins"] = intField(*record, "coins") + coins;
    (*record)["playerCrickCoins"] = intField(*record, "playerCrickCoins") + crickCoins;
    (*record)["xp"] = intField(*record, "xp") + xp;
    (*record)["xpRank"] = 1 + intField(*record, "xp") / 100;
    // Read back after the payment, so the client gets the new totals; "gold" is the coins field.
    // The rank follows from the new xp by whole hundreds: 250 xp gives 1 + 250 / 100 = 3.
    const json hud = {{"honor", intField(*record, "honor")},       {"playerCrickCoins", intField(*record, "playerCrickCoins")},
                      {"xpRank", intField(*record, "xpRank")},     {"playerLevel", textField(*record, "playerLevel")},
                      {"gold", intField(*record, "coins")},        {"xp", intField(*record, "xp")}};
    return answer::script({{"Response", "success"},
                           {"Message", textField(table[name], "title") + ": " + std::to_string(coins) + " coins claimed"},
                           {"claimResponse", {{"rewards", rewards}, {"HUD", hud}}}});
}

// A zero amount leaves progress untouched, so a lost match creates no "wins" key.
void add(json& progress, const char* counter, int amount) {
    if (amount != 0) progress[counter] = intField(progress, counter) + amount;
}

}  // namespace

// Keeps no note of which matches were counted, so it must be called once for each player and
// finished match; a second call would count everything again. The match counts for the day on
// which this runs, not the day it began.
void recordDailyMissionMatch(LocalBackend& backend, const json& challenge, const std::string& playerId,
                             const std::string& result) {
    json* record = playerRecord(backend, playerId);
    if (record == nullptr) {
        logging::warn("embedded backend: no player record for the daily missions");
        return;
    }
    json& mine = todaysMissions(backend, *record);
    json& progress = objectAt(mine, "progress");
    // Any other result, a draw included, counts as a match played but not won.
    const bool won = result == "won";
    int runs = 0;
    int wickets = 0;
    const json* match = findObject(challenge, "match");
    if (match != nullptr && match->contains("innings") && (*match)["innings"].is_array()) {
        // Runs come from innings where the player batted, wickets from those where the player
        // bowled. An innings adds at most one wicket, since it carries a flag and not a number.
        // Without innings the match still counts, with no runs or wickets.
        for (const json& innings : (*match)["innings"]) {
            if (!innings.is_object()) continue;
            if (textField(innings, "batter") == playerId) runs += intField(innings, "total");
            if (textField(innings, "bowler") == playerId && flagField(innings, "wicket")) ++wickets;
        }
    }
    add(progress, "matches", 1);
    add(progress, "wins", won ? 1 : 0);
    add(progress, "runs", runs);
    add(progress, "wickets", wickets);

    const std::string type = textField(challenge, "matchType");
    // The kinds exclude each other: a friends match that also has a tournament id moves only the
    // friend counters.
    if (type == "friends_match") {
        add(progress, "friendMatches", 1);
        add(progress, "friendWins", won ? 1 : 0);
        json& friends = arrayAt(mine, "friends");
        if (challenge.contains("players") && challenge["players"].is_array()) {
            for (const json& seat : challenge["players"]) {
                const std::string id = seat.is_object() ? textField(seat, "id") : std::string();
                // The player's own seat, bots and seats without an id are not friends met.
                if (id.empty() || id == playerId || flagField(seat, "bot")) continue;
                // Read again for each seat, so an id added a moment ago is seen and cannot be
                // added twice.
                const std::vector<std::string> known = stringList(friends);
                if (std::find(known.begin(), known.end(), id) == known.end()) friends.push_back(id);
            }
        }
        // Set from the list's size instead of added to: meeting the same friend in two matches
        // leaves the count at 1.
        progress["uniqueFriends"] = static_cast<int>(friends.size());
    } else if (type == "campaign_match") {
        add(progress, "campaignWins", won ? 1 : 0);
    } else if (!textField(challenge, "tournamentId").empty()) {
        add(progress, "tournamentMatches", 1);
        add(progress, "tournamentWins", won ? 1 : 0);
    }
}

// An unknown player is passed over silently. The counter name is not checked against the table; a
// name that no mission uses is stored but has no effect on the missions.
void countDailyMissionProgress(LocalBackend& backend, const std::string& playerId, const char* counter, int amount) {
    json* record = playerRecord(backend, playerId);
    if (record == nullptr) return;
    add(objectAt(todaysMissions(backend, *record), "progress"), counter, amount);
}

void recordDailyMissionReferral(LocalBackend& backend, const std::string& newPlayerId, const std::string& referralCode) {
    if (referralCode.empty()) return;
    const auto lower = [](std::string text) {
        // The character goes in as unsigned char because std::tolower is undefined for negative
        // values other than EOF.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    const std::string wanted = lower(referralCode);
    const json& players = backend.scan("players");
    if (!players.is_object()) return;
    for (auto& [id, player] : players.items()) {
        // The new player is skipped, so nobody counts as their own referral. Since wanted is not
        // empty, players without a code cannot match.
        if (id == newPlayerId || !player.is_object() || lower(textField(player, "referralCode")) != wanted) continue;
        // Goes through the usual daily state, so the referral counts for the code owner's current
        // day. The first match ends the search, and the loop does not go on after the players'
        // data was changed.
        countDailyMissionProgress(backend, id, "friendsJoined");
        return;
    }
}

void registerDailyMissionHandlers(LocalBackend& backend) {
    backend.registerEvent("GetDailyMissions", list, Access::SignedIn);
    backend.registerEvent("ClaimMissionRewards", claim, Access::SignedIn);
}

}  // namespace localbackend
