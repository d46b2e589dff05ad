#pragma once
// The player statistics answer ("GetPlayerStats"), read by wire name. Missing keys leave numbers at 0,
// texts empty, the level list absent and nested records with their own defaults; unknown keys are
// ignored. Whole numbers are 32-bit, the rates and averages 32-bit floating point.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace com::tarnwickgames::profile::v2 {

struct ProfileInfo {
    std::string profilePic;   // "profilePic": picture name, or "default"
    std::string playerName;   // "playerName"
    std::string playerLevel;  // "playerLevel": one of the ten level names
    int playerHonorRank = 0;  // "playerHonorRank"; 0 means none
};

struct Challenges {
    int wins = 0;
    int losses = 0;
    int draws = 0;
};

struct Tournaments {
    int wins = 0;
    int losses = 0;
    int draws = 0;
};

struct MatchStats {
    Challenges challenges;    // "Challenges"
    Tournaments tournaments;  // "Tournaments"
};

// Each statistic: the highest value the backend reports, then the shown player's own.
struct BattingMatches {
    int highestMatchesCount = 0;
    int playerTotalMatches = 0;
};
struct Runs {
    int highestRuns = 0;
    int playerTotalRuns = 0;
};
struct StrikeRate {
    float highestSR = 0.f;
    float playerSR = 0.f;
};
struct BattingAvg {
    float highestBattingAvg = 0.f;
    float playerBattingAvg = 0.f;
};
struct HighScore {
    int highestHighScore = 0;
    int playerHighScore = 0;
};
struct NotOuts {
    int highestTotalNotOuts = 0;
    int playerTotalNotOuts = 0;
};
struct BowlingMatches {
    int highestMatchesCount = 0;
    int playerTotalMatches = 0;
};
struct Wickets {
    int highestWickets = 0;
    int playerTotalWickets = 0;
};
// Read from "highestBowlingAvg" and "playerBattingAvg", the keys the backend sends.
struct BowlingAvg {
    float highestbowlingAvg = 0.f;
    float playerbowlingAvg = 0.f;
};
struct Economy {
    float highestEconomy = 0.f;
    float playerEconomy = 0.f;
};

struct BattingStats {
    BattingMatches matches;
    Runs runs;
    StrikeRate strikeRate;
    BattingAvg battingAvg;
    HighScore highScore;
    NotOuts notOuts;
};

struct BowlingStats {
    BowlingMatches matches;
    Wickets wickets;
    BowlingAvg bowlingAvg;
    Economy economy;
};

struct PlayerLevels {
    std::string level;      // "level"
    int value = 0;          // "value": shown beside the level and added to its base on the slider
    std::string valueType;  // "valueType"
};

struct Profile {
    ProfileInfo profileInfo;
    MatchStats matchStats;
    BattingStats battingStats;
    BowlingStats bowlingStats;
    int winningStreak = 0;
    std::optional<std::vector<PlayerLevels>> levels;  // "playerLevels"
};

// The answer document itself.
struct ProfileData {
    Profile profile;

    // Reads the answer; a value of the wrong kind where a record or list belongs is taken as missing.
    static ProfileData fromJson(const nlohmann::json& answer);
    // Reads answer text; none (logged) when it does not parse as a JSON object.
    static std::optional<ProfileData> fromText(std::string_view text);
};

}  // namespace com::tarnwickgames::profile::v2
