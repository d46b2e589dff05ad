/*
 * Builds each board afresh from the player records when it is asked for; no ranking is stored.
 * leaderboardEntries scans the players, entryFor turns each record into an entry with two sort
 * values, and the sorted entries get their ranks. The request handlers check the board code first,
 * then cut the part the caller wants out of that ranked list.
 */
#include "localbackend/Leaderboards.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "localbackend/LocalBackend.h"

namespace localbackend {
namespace {

using nlohmann::json;

constexpr std::string_view levelPrefix = "PLAYER_LEVEL_LB.playerLevel.";

struct Board {
    const char* shortCode;
    const char* name;
    const char* description;
};

// The boards in the order the list offers them; "HonorLB" is an older board clients skip.
constexpr std::array<Board, 6> boards{{
    {"XPLB", "XP LeaderBoard", "Players by experience points"},
    {"HonorOriginalLB", "Honor LeaderBoard", "Players by honor"},
    {"MostRunsLB", "Leading Run Scorer", "Most runs over all matches"},
    {"MostWicketsLB", "Leading Wicket Taker", "Most wickets over all matches"},
    {"HighScoreLB", "Highest Score", "Highest score in one match"},
    {"HonorLB", "Honor", "Older honor board"},
}};

// A missing field or one of another type counts as 0, so an incomplete record still gets an entry
// with zeros.
std::int64_t number(const json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

std::string text(const json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Returns a shared empty object when the child is missing, so callers can read fields from the
// result without a check, and the reference stays valid after the call.
const json& child(const json& record, const char* key) {
    static const json empty = json::object();
    const auto it = record.find(key);
    return it != record.end() && it->is_object() ? *it : empty;
}

// One player's entry before ranking, with the values it is ordered by.
struct Entry {
    json fields;
    // Both values sort from high to low, and the second decides only when the first is equal. A
    // value where less is better is stored negated.
    std::int64_t first = 0;
    std::int64_t second = 0;
};

// Gives no entry for a player without a finished match, for a player of another level on a level
// board, and for a code without a branch here.
std::optional<Entry> entryFor(const std::string& shortCode, const std::string& playerId, const json& record) {
    const json& career = child(record, "careerStats");
    if (number(career, "matches") <= 0) return std::nullopt;
    const json& results = child(record, "statistics");
    const std::string icon = text(record, "icon");
    Entry entry;
    entry.fields = {{"userId", playerId},
                    {"userName", text(record, "displayName")},
                    {"SUPPLEMENTAL-emailId", text(record, "email")},
                    {"SUPPLEMENTAL-profileIcon", icon.empty() ? "default" : icon}};
    json& f = entry.fields;
    const std::int64_t xp = number(record, "xp");
    if (shortCode == "XPLB") {
        f["MAX-xpValue"] = xp;
        f["SUPPLEMENTAL-wins"] = number(results, "won");
        f["SUPPLEMENTAL-loses"] = number(results, "lost");
        f["SUPPLEMENTAL-draws"] = number(results, "drawn");
        entry.first = xp;
    } else if (shortCode == "HonorOriginalLB") {
        f["LAST-honorValue"] = number(record, "honor");
        f["MAX-wins"] = number(results, "won");
        f["SUPPLEMENTAL-loses"] = number(results, "lost");
        f["SUPPLEMENTAL-draws"] = number(results, "drawn");
        entry.first = number(record, "honor");
        entry.second = number(results, "won");
    } else if (shortCode == "MostRunsLB") {
        f["SUM-matches"] = number(career, "matches");
        f["SUM-runs"] = number(career, "runs");
        f["SUM-balls"] = number(career, "ballsFaced");
        entry.first = number(career, "runs");
    } else if (shortCode == "MostWicketsLB") {
        f["SUM-matches"] = number(career, "matches");
        f["SUM-wickets"] = number(career, "wickets");
        f["SUM-balls"] = number(career, "ballsBowled");
        entry.first = number(career, "wickets");
    } else if (shortCode == "HighScoreLB") {
        // Worked example: 50 runs from 20 balls gives the sort values 50 and -20, which come
        // before 50 and -30 for the same score from 30 balls.
        f["MAX-runs"] = number(career, "highScore");
        f["MAX-balls"] = number(career, "highScoreBalls");
        entry.first = number(career, "highScore");
        // Fewer balls for the same score ranks higher.
        entry.second = -number(career, "highScoreBalls");
    } else if (shortCode.starts_with(levelPrefix)) {
        const std::string level = text(record, "playerLevel");
        // The level is whatever follows the prefix and is compared as text, so the code must spell
        // it exactly as the record does.
        if (level != shortCode.substr(levelPrefix.size())) return std::nullopt;
        f["xp"] = xp;
        f["emailId"] = text(record, "emailId");
        f["profileIcon"] = icon.empty() ? "default" : icon;
        f["playerLevel"] = level;
        entry.first = xp;
    } else {
        return std::nullopt;
    }
    return entry;
}

bool knownBoard(const std::string& shortCode) {
    if (shortCode.starts_with(levelPrefix)) return shortCode.size() > levelPrefix.size();
    // The search stops before the last board, so "HonorLB" is listed but refused as INVALID when
    // asked for. This relies on it staying last in the table.
    return std::any_of(boards.begin(), boards.end() - 1, [&](const Board& b) { return shortCode == b.shortCode; });
}

json invalidBoard() { return answer::error({{"leaderboardShortCode", "INVALID"}}); }

// Stops at the end of the list, so a count larger than what is left gives a shorter array, and a
// start past the end gives an empty one.
json slice(const json& entries, std::size_t from, std::size_t count) {
    json out = json::array();
    for (std::size_t i = from; i < entries.size() && i < from + count; ++i) out.push_back(entries[i]);
    return out;
}

// A negative count from the request becomes 0; converted directly, it would turn into a huge
// unsigned number.
std::size_t countOf(int requested) { return requested > 0 ? static_cast<std::size_t>(requested) : 0; }

json listLeaderboards(EventContext&) {
    json list = json::array();
    for (const Board& b : boards) {
        list.push_back({{"name", b.name}, {"description", b.description}, {"shortCode", b.shortCode}});
    }
    return answer::script({{"leaderboards", list}});
}

json aroundMe(EventContext& ctx) {
    const backend::Request& request = ctx.request();
    if (!knownBoard(request.shortCode)) return invalidBoard();
    const json entries = leaderboardEntries(ctx.backend(), request.shortCode);
    // The player id can be dereferenced because this request is registered as SignedIn, and the
    // backend refuses such requests without a session before calling the handler.
    const auto mine = std::find_if(entries.begin(), entries.end(),
                                   [&](const json& e) { return e.value("userId", "") == *ctx.playerId(); });
    if (mine == entries.end()) return answer::error({{"leaderboardShortCode", "NO_ENTRY"}});
    const auto at = static_cast<std::size_t>(mine - entries.begin());
    const std::size_t around = countOf(request.entryCount);
    // The window is cut at the top of the board, since unsigned subtraction would wrap below 0.
    // With the caller at index 1 and 3 entries a side, from is 0 and the count 1 - 0 + 3 + 1 = 5,
    // which gives indexes 0 to 4. At index 5 with 2 a side it is indexes 3 to 7.
    const std::size_t from = at > around ? at - around : 0;
    json body = answer::script();
    body["first"] = slice(entries, 0, countOf(request.includeFirst));
    body["data"] = slice(entries, from, at - from + around + 1);
    return body;
}

json leaderboardData(EventContext& ctx) {
    const backend::Request& request = ctx.request();
    if (!knownBoard(request.shortCode)) return invalidBoard();
    json body = answer::script();
    body["data"] = slice(leaderboardEntries(ctx.backend(), request.shortCode), 0, countOf(request.entryCount));
    return body;
}

}  // namespace

json leaderboardEntries(LocalBackend& backend, const std::string& shortCode) {
    // Ranks are over every player: the walk costs the number of players.
    const json& players = backend.scan("players");
    std::vector<Entry> entries;
    if (players.is_object()) {
        for (const auto& [id, record] : players.items()) {
            if (!record.is_object()) continue;
            if (auto entry = entryFor(shortCode, id, record)) entries.push_back(std::move(*entry));
        }
    }
    // The stable sort leaves entries equal in both values in the order of the players object, so
    // their places do not change from one request to the next.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    json out = json::array();
    int rank = 1;
    for (auto& entry : entries) {
        // Ranks simply count up, so tied entries get different ranks: two players level at the top
        // are 1 and 2.
        entry.fields["rank"] = rank++;
        out.push_back(std::move(entry.fields));
    }
    return out;
}

void registerLeaderboardHandlers(LocalBackend& backend) {
    backend.registerRequest(backend::RequestKind::ListLeaderboards, listLeaderboards, Access::SignedIn);
    backend.registerRequest(backend::RequestKind::AroundMeLeaderboard, aroundMe, Access::SignedIn);
    backend.registerRequest(backend::RequestKind::LeaderboardData, leaderboardData, Access::SignedIn);
}

}  // namespace localbackend
