#pragma once
// The records of the leaderboards: the board list and the rows of one board, read from the backend's
// leaderboard entries by wire name. A missing counter reads 0, a missing text has no value.
//
//   auto kind = kindOfBoard("XPLB", meta.playerLevel);            // LeaderboardKind::XP
//   LeaderboardRows rows = readLeaderboardAnswer(answer, "XPLB", meta);   // top rows, then own rows

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/PlayerMetaData.h"

namespace com::tarnwickgames::leaderboard::v2 {

// One board of the backend's list.
struct LeaderboardCateogeryData {
    std::string name;         // "name"
    std::string description;  // "description"
    std::string shortCode;    // "shortCode"
};

struct LeaderboardCategoryList {
    std::vector<LeaderboardCateogeryData> leaderboards;  // "leaderboards"

    // Reads the list answer's script data; without a "leaderboards" list the list is empty.
    static LeaderboardCategoryList fromJson(const nlohmann::json& scriptData);
};

// The board kinds, one per row record.
enum class LeaderboardKind { XP, Honor, MostRuns, MostWickets, HighScore, PlayerLevel };

// The short code of the board of the players of `playerLevel`.
std::string playerLevelBoard(std::string_view playerLevel);
// The kind of the board `shortCode`; none for a code of no known kind ("HonorLB" among them).
std::optional<LeaderboardKind> kindOfBoard(std::string_view shortCode, std::string_view playerLevel);

struct BaseLeaderboard {
    virtual ~BaseLeaderboard() = default;
    virtual LeaderboardKind kind() const = 0;

    std::optional<std::string> userId;       // "userId"
    std::optional<std::string> emailId;      // "SUPPLEMENTAL-emailId"
    std::optional<std::string> profileIcon;  // "SUPPLEMENTAL-profileIcon"
    std::optional<std::string> userName;     // "userName"
    std::int32_t rank = 0;                   // "rank"
};

struct XPLeaderboard : BaseLeaderboard {
    LeaderboardKind kind() const override { return LeaderboardKind::XP; }
    std::uint32_t xp = 0;     // "MAX-xpValue"
    std::uint32_t wins = 0;   // "SUPPLEMENTAL-wins"
    std::uint32_t loses = 0;  // "SUPPLEMENTAL-loses"
    std::uint32_t draws = 0;  // "SUPPLEMENTAL-draws"
};

struct HonorLeaderBoard : BaseLeaderboard {
    LeaderboardKind kind() const override { return LeaderboardKind::Honor; }
    std::uint32_t wins = 0;   // "MAX-wins"
    std::uint32_t draws = 0;  // "SUPPLEMENTAL-draws"
    std::uint32_t loses = 0;  // "SUPPLEMENTAL-loses"
    std::uint32_t honor = 0;  // "LAST-honorValue"
};

struct MostRunsLeaderboard : BaseLeaderboard {
    LeaderboardKind kind() const override { return LeaderboardKind::MostRuns; }
    std::uint32_t matches = 0;  // "SUM-matches"
    std::uint32_t runs = 0;     // "SUM-runs"
    std::uint32_t balls = 0;    // "SUM-balls"
};

struct MostWicketsLeaderboard : BaseLeaderboard {
    LeaderboardKind kind() const override { return LeaderboardKind::MostWickets; }
    std::uint32_t matches = 0;  // "SUM-matches"
    std::uint32_t wickets = 0;  // "SUM-wickets"
    std::uint32_t balls = 0;    // "SUM-balls"
};

struct HighScoreLeaderboard : BaseLeaderboard {
    LeaderboardKind kind() const override { return LeaderboardKind::HighScore; }
    std::uint32_t maxRuns = 0;   // "MAX-runs"
    std::uint32_t maxBalls = 0;  // "MAX-balls"
};

struct PLAYERLEVELLeaderboard : BaseLeaderboard {
    LeaderboardKind kind() const override { return LeaderboardKind::PlayerLevel; }
    std::uint32_t xp = 0;                          // "xp"
    std::optional<std::string> playeremailId;      // "emailId"
    std::optional<std::string> playerprofileIcon;  // "profileIcon"
    std::optional<std::string> playerLevel;        // "playerLevel"
};

// Nothing reads or writes it; kept with the records the backend describes.
struct XPLeaderboardSerialize {
    std::vector<XPLeaderboard> data;  // "MAX-xpValue"
};

using LeaderboardRow = std::shared_ptr<const BaseLeaderboard>;
using LeaderboardRows = std::vector<LeaderboardRow>;

// One entry read into the row record of `kind`; a value of the wrong type reads as missing.
LeaderboardRow readRow(LeaderboardKind kind, const nlohmann::json& entry);

// The key the screens match rows against: the e-mail when not empty, else the user name.
std::string playerKey(const data::PlayerMetaData& meta);
// The address an invitation from the row goes to, lower-cased: its "SUPPLEMENTAL-emailId", else a
// level row's "emailId", else (level rows only) its user name; none when the row has none of them.
std::optional<std::string> rowAddress(const BaseLeaderboard& row);
// True when the row is the player's: its address (its user name when it has no address) equals the
// player key, ignoring case. Rows are matched by one identity everywhere (list, bar, cells).
bool isOwnRow(const BaseLeaderboard& row, std::string_view playerKey);

// The rows of a board answer: every entry of "first" (of "data" when there is no "first") in order,
// then every entry of "data" ranked 4 or lower that is the player's. A code of no known kind, or an
// answer that is not an object, gives no rows.
LeaderboardRows readLeaderboardAnswer(const nlohmann::json& answer, std::string_view shortCode,
                                      const data::PlayerMetaData& player);

}  // namespace com::tarnwickgames::leaderboard::v2
