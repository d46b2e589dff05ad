#pragma once
// The older leaderboard screen's records and its answer parser.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace com::tarnwickgames::leaderboard {

// One row of the older screen.
class LeaderBoard {
public:
    LeaderBoard() = default;
    LeaderBoard(std::string username, std::int32_t rank, std::string playerIcon, std::int32_t matchCount,
                std::int32_t winCount, std::int32_t drawCount, std::int32_t lossCount, std::int32_t points,
                std::string shortCode, std::string emailId, std::int32_t runs, std::int32_t wickets, std::int32_t balls);

    const std::string& Username() const { return username; }
    std::int32_t Rank() const { return rank; }
    std::int32_t WinCount() const { return winCount; }
    std::int32_t MatchCount() const { return matchCount; }
    std::int32_t Runs() const { return runs; }
    std::int32_t Wickets() const { return wickets; }
    std::int32_t Balls() const { return balls; }
    std::int32_t LossCount() const { return lossCount; }
    std::int32_t DrawCount() const { return drawCount; }
    std::int32_t Points() const { return points; }
    const std::string& ShortCode() const { return shortCode; }
    const std::string& EmailId() const { return emailId; }
    const std::string& PlayerIcon() const { return playerIcon; }
    // Copies every field of `other`.
    void UpdateData(const LeaderBoard& other) { *this = other; }

private:
    std::string username;
    std::string emailId;
    std::int32_t rank = 0;
    std::string playerIcon;
    std::int32_t winCount = 0, matchCount = 0, runs = 0, wickets = 0, balls = 0, drawCount = 0, lossCount = 0,
                 points = 0;
    std::string shortCode;
};

// One board of the older screen's list.
class LeaderBoardList {
public:
    LeaderBoardList() = default;
    LeaderBoardList(std::string description, std::string name, std::string shortCode)
        : description(std::move(description)), name(std::move(name)), shortCode(std::move(shortCode)) {}
    const std::string& Description() const { return description; }
    const std::string& Name() const { return name; }
    const std::string& ShortCode() const { return shortCode; }
    void UpdateData(const LeaderBoardList& other) { *this = other; }

private:
    std::string description;
    std::string name;
    std::string shortCode;
};

// One entry of a board read the older way: the common fields and, by code, the counters.
LeaderBoard readOlderEntry(const nlohmann::json& entry, std::string_view shortCode);

// The older parser over a successful board answer: the top entries ("first", else "data"), then every
// "data" entry of the player (`playerAddress` exactly) ranked 4 or lower. None (logged "Not Update
// LeaderBoardData") when "data" has no entries.
std::optional<std::vector<LeaderBoard>> readOlderAnswer(const nlohmann::json& answer, std::string_view shortCode,
                                                        std::string_view playerAddress);

}  // namespace com::tarnwickgames::leaderboard
