/*
 * Turns the older leaderboard answers into LeaderBoard rows. The helpers at the top read single
 * fields and replace missing or mistyped ones with defaults, so a malformed entry gives an emptier
 * row instead of an exception. The entry reader picks the fields by board code, and the answer
 * reader assembles the top rows and then the player's own.
 */
#include "leaderboard/LeaderBoardRecords.h"

#include <algorithm>
#include <limits>

#include "log/Log.h"

namespace com::tarnwickgames::leaderboard {
namespace {

using nlohmann::json;

std::string text(const json& entry, const char* key) {
    const auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Gives nothing for a missing key or a value not stored as an integer, such as 3.5 or "3". Larger
// values are clamped, not wrapped: 3000000000 becomes 2147483647.
std::optional<std::int32_t> integer(const json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(it->get<std::int64_t>(),
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t value(const json& entry, const char* key) { return integer(entry, key).value_or(0); }

// Returns a reference into `answer`, or to a shared empty array when the key is missing or holds
// no list, so the result must not outlive `answer`.
const json& listAt(const json& answer, const char* key) {
    static const json none = json::array();
    const auto it = answer.find(key);
    return it != answer.end() && it->is_array() ? *it : none;
}

}  // namespace

// Many neighbouring parameters share the type int32, so swapped arguments still compile; note that
// matches come before wins, and runs, wickets and balls come last.
LeaderBoard::LeaderBoard(std::string username_, std::int32_t rank_, std::string playerIcon_, std::int32_t matchCount_,
                         std::int32_t winCount_, std::int32_t drawCount_, std::int32_t lossCount_, std::int32_t points_,
                         std::string shortCode_, std::string emailId_, std::int32_t runs_, std::int32_t wickets_,
                         std::int32_t balls_)
    : username(std::move(username_)), emailId(std::move(emailId_)), rank(rank_), playerIcon(std::move(playerIcon_)),
      winCount(winCount_), matchCount(matchCount_), runs(runs_), wickets(wickets_), balls(balls_),
      drawCount(drawCount_), lossCount(lossCount_), points(points_), shortCode(std::move(shortCode_)) {}

// An entry that is no object is read as an empty one. An unknown code still gives a row with name,
// rank, icon and address, its figures left at 0.
LeaderBoard readOlderEntry(const json& entry, std::string_view code) {
    static const json empty = json::object();
    const json& e = entry.is_object() ? entry : empty;
    std::int32_t matches = 0, wins = 0, draws = 0, losses = 0, points = 0, runs = 0, wickets = 0, balls = 0;
    if (code == "XPLB" || code == "HonorOriginalLB") {
        const bool xp = code == "XPLB";
        wins = value(e, xp ? "SUPPLEMENTAL-wins" : "MAX-wins");
        draws = value(e, "SUPPLEMENTAL-draws");
        losses = value(e, "SUPPLEMENTAL-loses");
        // This answer's total is derived: 5 wins, 2 draws and 3 losses give 10 matches.
        matches = wins + draws + losses;
        points = value(e, xp ? "MAX-xpValue" : "LAST-honorValue");
    } else if (code == "MostRunsLB" || code == "MostWicketsLB") {
        // Both boards share the fields for matches and balls; the code decides whether the sum
        // lands in runs or in wickets, and the other stays 0.
        matches = value(e, "SUM-matches");
        (code == "MostRunsLB" ? runs : wickets) = value(e, code == "MostRunsLB" ? "SUM-runs" : "SUM-wickets");
        balls = value(e, "SUM-balls");
    } else if (code == "HighScoreLB") {
        runs = value(e, "MAX-runs");
        // A missing ball count becomes 6 here, not the usual 0.
        balls = integer(e, "MAX-balls").value_or(6);
    }
    return LeaderBoard(text(e, "userName"), value(e, "rank"), text(e, "SUPPLEMENTAL-profileIcon"), matches, wins, draws,
                       losses, points, std::string(code), text(e, "SUPPLEMENTAL-emailId"), runs, wickets, balls);
}

std::optional<std::vector<LeaderBoard>> readOlderAnswer(const json& answer, std::string_view code,
                                                        std::string_view playerAddress) {
    if (!answer.is_object()) return std::nullopt;
    const json& data = listAt(answer, "data");
    // An empty "data" list ends the reading even if "first" has rows.
    if (data.empty()) {
        logging::info("Not Update LeaderBoardData");
        return std::nullopt;
    }
    std::vector<LeaderBoard> rows;
    // The top rows come from "first" if that key exists, otherwise from the whole of "data".
    for (const auto& entry : answer.contains("first") ? listAt(answer, "first") : data) {
        rows.push_back(readOlderEntry(entry, code));
    }
    for (const auto& entry : data) {
        // An empty address has to be ruled out, because entries without an address also read as
        // empty and would all match.
        if (!entry.is_object() || playerAddress.empty() || text(entry, "SUPPLEMENTAL-emailId") != playerAddress) continue;
        // The player's row is added only from rank 4 down: rank 7 is appended, rank 3 is not.
        if (value(entry, "rank") >= 4) rows.push_back(readOlderEntry(entry, code));
    }
    return rows;
}

}  // namespace com::tarnwickgames::leaderboard
