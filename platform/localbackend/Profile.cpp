/*
 * Keeps running career totals for each player and turns them into the statistics answer.
 * recordMatchStatistics writes plain counts into the record's "careerStats"; rates and averages
 * are not stored with them but worked out by careerOf whenever playerStatsDocument reads the
 * record, so they follow the counts. The small readers turn missing or mistyped fields into zero
 * or empty text, which is why a record needs no statistics before its first match. getPlayerStats
 * settles which player is meant and leaves the document to playerStatsDocument.
 */
#include "localbackend/Profile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>

#include "localbackend/LocalBackend.h"
#include "log/Log.h"

namespace localbackend {
namespace {

using nlohmann::json;

// A table of these must stay sorted by ascending base: levelName keeps the last base reached, and
// levelTable subtracts neighbouring bases to get a level's width.
struct Level {
    const char* name;
    int base;  // experience points where the level starts
};

// The ten player levels in order; each lasts until the next one's base.
constexpr std::array<Level, 10> levels{{{"Beginner", 0},     {"Gully", 3000},     {"Club", 6000},
                                        {"City", 9000},      {"District", 12000}, {"Velmar", 15000},
                                        {"Zonal", 18000},    {"National", 21000}, {"International", 24000},
                                        {"Legend", 30000}}};

// A missing key and a value of another type, fractions and numeric strings included, read as 0, so
// callers can calculate without checking the record first.
int number(const json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// Empty text stands for a missing key as well as for a value that is not a string.
std::string text(const json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Returns a reference into `parent`, so writes through it land in the stored record. A missing
// child is created; one of another type is replaced by an empty object and its old value is lost.
json& objectAt(json& parent, const char* key) {
    auto& child = parent[key];
    if (!child.is_object()) child = json::object();
    return child;
}

// Counters need no setup: adding 6 to a missing key stores 6, and adding 4 after that makes it 10.
void add(json& stats, const char* key, int amount) { stats[key] = number(stats, key) + amount; }

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which bytes above 127 become where char is signed.
std::string lower(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value;
}

// The statistics derived from a career record, as the answer pairs them.
struct Career {
    int matches = 0;
    int runs = 0;
    double strikeRate = 0;
    double battingAvg = 0;
    int highScore = 0;
    int notOuts = 0;
    int bowlingMatches = 0;
    int wickets = 0;
    double bowlingAvg = 0;
    double economy = 0;
};

// Two decimals, as a scorer writes them.
double twoDecimals(double value) { return std::round(value * 100.0) / 100.0; }

// Every division is kept away from zero, so a player who has not batted or bowled gets 0 rather
// than infinity or NaN. 45 runs from 32 balls give a strike rate of 140.625, rounded to 140.63; 20
// runs conceded in 18 balls give an economy of 6.67 per six balls.
Career careerOf(const json& record) {
    const auto it = record.find("careerStats");
    const json stats = it != record.end() && it->is_object() ? *it : json::object();
    Career c;
    c.matches = number(stats, "matches");
    c.runs = number(stats, "runs");
    const int ballsFaced = number(stats, "ballsFaced");
    const int outs = number(stats, "outs");
    c.strikeRate = ballsFaced > 0 ? twoDecimals(100.0 * c.runs / ballsFaced) : 0.0;
    // Without a dismissal the average is the runs themselves.
    c.battingAvg = c.matches > 0 ? twoDecimals(static_cast<double>(c.runs) / std::max(outs, 1)) : 0.0;
    c.highScore = number(stats, "highScore");
    c.notOuts = number(stats, "notOuts");
    c.bowlingMatches = number(stats, "bowlingMatches");
    c.wickets = number(stats, "wickets");
    const int ballsBowled = number(stats, "ballsBowled");
    const int conceded = number(stats, "runsConceded");
    c.bowlingAvg = c.wickets > 0 ? twoDecimals(static_cast<double>(conceded) / c.wickets) : 0.0;
    c.economy = ballsBowled > 0 ? twoDecimals(6.0 * conceded / ballsBowled) : 0.0;
    return c;
}

// The three counts are present in the answer even when no match of this kind was recorded; they
// are then 0.
json results(const json& stats, const char* key) {
    const auto it = stats.find(key);
    const json entry = it != stats.end() && it->is_object() ? *it : json::object();
    return {{"wins", number(entry, "wins")}, {"losses", number(entry, "losses")}, {"draws", number(entry, "draws")}};
}

// Spreads the experience over the levels: a passed level shows its full width, the current one the
// points gained inside it, later ones 0. With 7000 points Beginner and Gully show 3000 each, Club
// 1000 and the rest 0.
json levelTable(int xp) {
    json table = json::array();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The last level has no next base to end it, so its points keep growing: 31000 experience
        // shows 1000 in Legend.
        const int width = i + 1 < levels.size() ? levels[i + 1].base - levels[i].base : std::numeric_limits<int>::max();
        table.push_back({{"level", levels[i].name},
                         {"value", std::clamp(xp - levels[i].base, 0, width)},
                         {"valueType", "points"}});
    }
    return table;
}

// Goes through the whole table and keeps the last level reached: 7000 passes the bases 0, 3000 and
// 6000 and ends at "Club". Negative experience reaches no base and keeps the first name.
const char* levelName(int xp) {
    const char* name = levels.front().name;
    for (const auto& level : levels) {
        if (xp >= level.base) name = level.name;
    }
    return name;
}

// Two passes, so that a login name found anywhere beats a shown name that happens to be the same
// text in an earlier record. Only the first pass ignores letter case. The result points into
// `players` and is good only while that section stays unchanged.
const json* playerNamed(const json& players, const std::string& name) {
    if (!players.is_object()) return nullptr;
    const std::string wanted = lower(name);
    for (const auto& [id, record] : players.items()) {
        if (record.is_object() && lower(text(record, "email")) == wanted) return &record;
    }
    for (const auto& [id, record] : players.items()) {
        if (record.is_object() && (text(record, "userName") == name || text(record, "displayName") == name)) {
            return &record;
        }
    }
    return nullptr;
}

// An absent or empty "userName" asks for the caller's own statistics. Dereferencing playerId()
// relies on the event being registered for signed-in players.
json getPlayerStats(EventContext& context) {
    const std::string name = context.request().attributes.getString("userName").value_or("");
    const json& players = context.backend().scan("players");
    std::string playerId = *context.playerId();
    if (!name.empty()) {
        const json* record = playerNamed(players, name);
        if (record == nullptr) return answer::error({{"userName", "UNKNOWN"}});
        // From here the record's own "userId" is the key, so it has to exist in the section too;
        // otherwise the next check answers UNKNOWN.
        playerId = text(*record, "userId");
    }
    if (!players.is_object() || !players.contains(playerId)) return answer::error({{"userName", "UNKNOWN"}});
    return answer::script({{"profile", playerStatsDocument(context.backend(), playerId)}});
}

json logout(EventContext& context) {
    context.signOut();
    return answer::script({{"Response", "success"}});
}

}  // namespace

// Changes the stored record in place through the pointer from row(). Nothing here remembers which
// matches were counted, so a second call for the same match adds it again; the caller has to call
// once per match and player.
void recordMatchStatistics(LocalBackend& backend, const json& challenge, const std::string& playerId,
                           const std::string& result) {
    json* record = backend.row("players", playerId);
    if (record == nullptr || !record->is_object()) {
        logging::warn("embedded backend: no player record for the match statistics");
        return;
    }
    json& stats = objectAt(*record, "careerStats");
    const auto match = challenge.find("match");
    const auto inningsList = match != challenge.end() && match->is_object() ? match->find("innings") : challenge.end();
    bool batted = false;
    bool bowled = false;
    int matchRuns = 0;
    int matchBalls = 0;
    if (match != challenge.end() && inningsList != match->end() && inningsList->is_array()) {
        for (const auto& innings : *inningsList) {
            if (!innings.is_object()) continue;
            const int runs = number(innings, "total");
            const int balls = number(innings, "balls");
            const bool out = innings.value("wicket", false);
            // An innings without a ball bowled counts for neither side. Runs and balls are summed
            // over all the player's innings of the match, so innings of 30 and 12 make one match
            // score of 42, while outs and not-outs are counted per innings.
            if (text(innings, "batter") == playerId && balls > 0) {
                batted = true;
                matchRuns += runs;
                matchBalls += balls;
                add(stats, "ballsFaced", balls);
                add(stats, out ? "outs" : "notOuts", 1);
            } else if (text(innings, "bowler") == playerId && balls > 0) {
                bowled = true;
                add(stats, "ballsBowled", balls);
                add(stats, "runsConceded", runs);
                if (out) add(stats, "wickets", 1);
            }
        }
    }
    // The match counts even when the player neither batted nor bowled; "runs" then grows by 0.
    add(stats, "matches", 1);
    add(stats, "runs", matchRuns);
    // The balls of the highest score go with it; a score only beats the old one when higher.
    if (batted && (!stats.contains("highScore") || matchRuns > number(stats, "highScore"))) {
        // A first score of 0 is stored as well, because the field is still missing then; later an
        // equal score leaves both values alone.
        stats["highScore"] = matchRuns;
        stats["highScoreBalls"] = matchBalls;
    }
    if (bowled) add(stats, "bowlingMatches", 1);
    // Any result but "won" ends the streak, a draw included, and matches of every kind take part
    // in it.
    stats["winningStreak"] = result == "won" ? number(stats, "winningStreak") + 1 : 0;

    // Stays null for matches that are neither kind; these still count in the totals above. A
    // friends match is tested first, so it is a challenge even with a "tournamentId", and a
    // campaign match is never a tournament match.
    const char* kind = nullptr;
    if (text(challenge, "matchType") == "friends_match") {
        kind = "Challenges";
    } else if (!text(challenge, "tournamentId").empty() && text(challenge, "matchType") != "campaign_match") {
        kind = "Tournaments";
    }
    if (kind != nullptr) {
        // Whatever is neither "won" nor "lost" is counted as a draw.
        const char* key = result == "won" ? "wins" : result == "lost" ? "losses" : "draws";
        add(objectAt(stats, kind), key, 1);
    }
}

json playerStatsDocument(LocalBackend& backend, const std::string& playerId) {
    // The rank and the bests are over every player: this walk costs the number of players.
    const json& players = backend.scan("players");
    // Static, because `record` is a reference and needs an object that outlives the expression
    // when the player is unknown; such a player reads as zeros.
    static const json none = json::object();
    const json& record = players.is_object() && players.contains(playerId) ? players[playerId] : none;
    const Career mine = careerOf(record);
    Career best;
    // The rank is one more than the number of others who have played and have strictly more
    // experience. Equal experience shares a rank: 500, 300 and 300 rank 1, 2 and 2.
    int rank = 1;
    const int myXp = number(record, "xp");
    for (const auto& [id, other] : players.items()) {
        if (!other.is_object()) continue;
        const Career c = careerOf(other);
        best.matches = std::max(best.matches, c.matches);
        best.runs = std::max(best.runs, c.runs);
        best.strikeRate = std::max(best.strikeRate, c.strikeRate);
        best.battingAvg = std::max(best.battingAvg, c.battingAvg);
        best.highScore = std::max(best.highScore, c.highScore);
        best.notOuts = std::max(best.notOuts, c.notOuts);
        best.bowlingMatches = std::max(best.bowlingMatches, c.bowlingMatches);
        best.wickets = std::max(best.wickets, c.wickets);
        best.bowlingAvg = std::max(best.bowlingAvg, c.bowlingAvg);
        best.economy = std::max(best.economy, c.economy);
        if (id != playerId && c.matches > 0 && number(other, "xp") > myXp) ++rank;
    }
    const auto statsIt = record.find("careerStats");
    const json stats = statsIt != record.end() && statsIt->is_object() ? *statsIt : json::object();
    const std::string icon = text(record, "icon");
    return {
        {"profileInfo",
         {{"profilePic", icon.empty() ? "default" : icon},
          {"playerName", text(record, "displayName")},
          {"playerLevel", levelName(myXp)},
          // Ranked by experience among the players who played; none before the first match.
          {"playerHonorRank", mine.matches > 0 ? rank : 0}}},
        {"matchStats", {{"Challenges", results(stats, "Challenges")}, {"Tournaments", results(stats, "Tournaments")}}},
        {"battingStats",
         {{"matches", {{"highestMatchesCount", best.matches}, {"playerTotalMatches", mine.matches}}},
          {"runs", {{"highestRuns", best.runs}, {"playerTotalRuns", mine.runs}}},
          {"strikeRate", {{"highestSR", best.strikeRate}, {"playerSR", mine.strikeRate}}},
          {"battingAvg", {{"highestBattingAvg", best.battingAvg}, {"playerBattingAvg", mine.battingAvg}}},
          {"highScore", {{"highestHighScore", best.highScore}, {"playerHighScore", mine.highScore}}},
          {"notOuts", {{"highestTotalNotOuts", best.notOuts}, {"playerTotalNotOuts", mine.notOuts}}}}},
        // The bowling average's keys are the ones clients read: "highestBowlingAvg", "playerBattingAvg".
        {"bowlingStats",
         {{"matches", {{"highestMatchesCount", best.bowlingMatches}, {"playerTotalMatches", mine.bowlingMatches}}},
          {"wickets", {{"highestWickets", best.wickets}, {"playerTotalWickets", mine.wickets}}},
          {"bowlingAvg", {{"highestBowlingAvg", best.bowlingAvg}, {"playerBattingAvg", mine.bowlingAvg}}},
          {"economy", {{"highestEconomy", best.economy}, {"playerEconomy", mine.economy}}}}},
        {"winningStreak", number(stats, "winningStreak")},
        {"playerLevels", levelTable(myXp)},
    };
}

void registerProfileHandlers(LocalBackend& backend) {
    backend.registerEvent("GetPlayerStats", getPlayerStats, Access::SignedIn);
    backend.registerEvent("Logout", logout, Access::SignedIn);
}

}  // namespace localbackend
