/*
 * Turns the backend's JSON answers into the list of boards and into typed leaderboard rows.
 * readLeaderboardAnswer first gets the kind from the short code, then has readRow build the top
 * entries, and last uses playerKey and isOwnRow to append the player's own lower-ranked entry. The
 * small readers at the top absorb missing or mistyped fields, so a faulty field costs only its own
 * value and not the whole row.
 */
#include "leaderboard/LeaderboardRows.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "common/GameConstants.h"

namespace com::tarnwickgames::leaderboard::v2 {
namespace {

using nlohmann::json;
using common::GameConstants;

constexpr std::string_view kLevelPrefix = "PLAYER_LEVEL_LB.playerLevel.";

// A missing key and a value of another type both give none; a number is not converted to text. An
// empty string still counts as present.
std::optional<std::string> text(const json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::uint32_t counter(const json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number()) return 0;
    // Unsigned values are handled first because is_number_integer is also true for them, and a
    // very large one would not fit the signed read below. 5000000000 is held at 4294967295.
    if (it->is_number_unsigned()) return static_cast<std::uint32_t>(std::min<std::uint64_t>(it->get<std::uint64_t>(), std::numeric_limits<std::uint32_t>::max()));
    if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        // Negative counts become 0. Fractional numbers reach neither branch and also end as 0.
        return v <= 0 ? 0u : static_cast<std::uint32_t>(std::min<std::int64_t>(v, std::numeric_limits<std::uint32_t>::max()));
    }
    return 0;
}

// Unlike counter, this tells an absent value from 0. Values beyond the range are clamped, so
// 3000000000 reads as 2147483647.
std::optional<std::int32_t> integer(const json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
    const auto v = it->get<std::int64_t>();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::string lower(std::string_view value) {
    std::string out(value);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Fills the fields shared by the row types. A missing rank becomes 0, while missing texts stay
// empty optionals, which rowAddress depends on.
template <class Row>
std::shared_ptr<Row> base(const json& entry) {
    auto row = std::make_shared<Row>();
    row->userId = text(entry, "userId");
    row->emailId = text(entry, "SUPPLEMENTAL-emailId");
    row->profileIcon = text(entry, "SUPPLEMENTAL-profileIcon");
    row->userName = text(entry, "userName");
    row->rank = integer(entry, "rank").value_or(0);
    return row;
}

const json& listAt(const json& answer, const char* key) {
    // Static because the function returns a reference: a local array would be gone by the time the
    // caller loops over it.
    static const json none = json::array();
    const auto it = answer.find(key);
    return it != answer.end() && it->is_array() ? *it : none;
}

}  // namespace

// Entries that are not objects are skipped, but an object with missing texts stays in the list
// with empty strings in their place.
LeaderboardCategoryList LeaderboardCategoryList::fromJson(const json& scriptData) {
    LeaderboardCategoryList list;
    if (!scriptData.is_object()) return list;
    for (const auto& entry : listAt(scriptData, "leaderboards")) {
        if (!entry.is_object()) continue;
        list.leaderboards.push_back({text(entry, "name").value_or(""), text(entry, "description").value_or(""),
                                     text(entry, "shortCode").value_or("")});
    }
    return list;
}

std::string playerLevelBoard(std::string_view playerLevel) { return std::string(kLevelPrefix) + std::string(playerLevel); }

// The level board is recognised only for the player's own level: with level "3", a code ending in
// ".3" matches and one ending in ".4" gives none.
std::optional<LeaderboardKind> kindOfBoard(std::string_view shortCode, std::string_view playerLevel) {
    if (shortCode == GameConstants::XPLeaderboard) return LeaderboardKind::XP;
    if (shortCode == GameConstants::HonorLeaderboard) return LeaderboardKind::Honor;
    if (shortCode == GameConstants::MostRunsLeaderBoard) return LeaderboardKind::MostRuns;
    if (shortCode == GameConstants::MostWicketsLeaderBoard) return LeaderboardKind::MostWickets;
    if (shortCode == GameConstants::HighScoreLeaderBoard) return LeaderboardKind::HighScore;
    if (shortCode == playerLevelBoard(playerLevel)) return LeaderboardKind::PlayerLevel;
    return std::nullopt;
}

LeaderboardRow readRow(LeaderboardKind kind, const json& entry) {
    static const json empty = json::object();
    // An entry that is not an object is read as an empty one, giving a row of zeros and empty
    // texts, so the caller can use the row without a null test.
    const json& e = entry.is_object() ? entry : empty;
    switch (kind) {
    case LeaderboardKind::XP: {
        auto row = base<XPLeaderboard>(e);
        row->xp = counter(e, "MAX-xpValue");
        row->wins = counter(e, "SUPPLEMENTAL-wins");
        row->loses = counter(e, "SUPPLEMENTAL-loses");
        row->draws = counter(e, "SUPPLEMENTAL-draws");
        return row;
    }
    case LeaderboardKind::Honor: {
        auto row = base<HonorLeaderBoard>(e);
        // The key prefixes differ from board to board: wins are under "MAX-" here but under
        // "SUPPLEMENTAL-" on the XP board, so keys cannot be carried over between cases.
        row->wins = counter(e, "MAX-wins");
        row->draws = counter(e, "SUPPLEMENTAL-draws");
        row->loses = counter(e, "SUPPLEMENTAL-loses");
        row->honor = counter(e, "LAST-honorValue");
        return row;
    }
    case LeaderboardKind::MostRuns: {
        auto row = base<MostRunsLeaderboard>(e);
        row->matches = counter(e, "SUM-matches");
        row->runs = counter(e, "SUM-runs");
        row->balls = counter(e, "SUM-balls");
        return row;
    }
    case LeaderboardKind::MostWickets: {
        auto row = base<MostWicketsLeaderboard>(e);
        row->matches = counter(e, "SUM-matches");
        row->wickets = counter(e, "SUM-wickets");
        row->balls = counter(e, "SUM-balls");
        return row;
    }
    case LeaderboardKind::HighScore: {
        auto row = base<HighScoreLeaderboard>(e);
        row->maxRuns = counter(e, "MAX-runs");
        row->maxBalls = counter(e, "MAX-balls");
        return row;
    }
    case LeaderboardKind::PlayerLevel: {
        auto row = base<PLAYERLEVELLeaderboard>(e);
        row->xp = counter(e, "xp");
        // This board's address and icon come from keys without a prefix and have fields of their
        // own; rowAddress turns to this address when the shared one is absent.
        row->playeremailId = text(e, "emailId");
        row->playerprofileIcon = text(e, "profileIcon");
        row->playerLevel = text(e, "playerLevel");
        return row;
    }
    }
    // Reached only by a kind without a case above.
    return nullptr;
}

std::string playerKey(const data::PlayerMetaData& meta) { return meta.email.empty() ? meta.userName : meta.email; }

// The shared address comes first. Only a level row goes on to its own address and then to the user
// name; the cast relies on kind() naming the row's real type.
std::optional<std::string> rowAddress(const BaseLeaderboard& row) {
    if (row.emailId) return lower(*row.emailId);
    if (row.kind() != LeaderboardKind::PlayerLevel) return std::nullopt;
    const auto& level = static_cast<const PLAYERLEVELLeaderboard&>(row);
    if (level.playeremailId) return lower(*level.playeremailId);
    return row.userName;
}

bool isOwnRow(const BaseLeaderboard& row, std::string_view key) {
    // An empty key would otherwise equal an empty name or address.
    if (key.empty()) return false;
    const std::optional<std::string> address = rowAddress(row);
    // A row with no address is compared by user name, which fits the key of a player without an
    // email. Both sides are lower-cased, so "Alpha" matches "alpha".
    const std::optional<std::string>& identity = address ? address : row.userName;
    return identity && lower(*identity) == lower(key);
}

LeaderboardRows readLeaderboardAnswer(const json& answer, std::string_view shortCode, const data::PlayerMetaData& player) {
    LeaderboardRows rows;
    const auto kind = kindOfBoard(shortCode, player.playerLevel);
    if (!kind || !answer.is_object()) return rows;
    // The presence of "first" decides, not its content: an empty "first" gives no top rows and
    // does not fall back to "data".
    const json& top = answer.contains("first") ? listAt(answer, "first") : listAt(answer, "data");
    for (const auto& entry : top) rows.push_back(readRow(*kind, entry));
    const std::string key = playerKey(player);
    for (const auto& entry : listAt(answer, "data")) {
        if (!entry.is_object() || !integer(entry, "rank")) continue;
        LeaderboardRow row = readRow(*kind, entry);
        // The player's row is appended after the top rows without looking for it there. Ranked 7
        // and present in both lists, it occurs twice, so users of the result must expect the
        // repeat.
        if (row->rank >= 4 && isOwnRow(*row, key)) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace com::tarnwickgames::leaderboard::v2
