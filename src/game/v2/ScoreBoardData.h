#pragma once
// The score part of a turn record ("scoreCard"): which ball of which innings, and its two cards.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

namespace com::tarnwickgames::game::v2 {

struct ScoreBoardData {
    std::optional<int> ballsPlayed;    // "ballsPlayed": balls of the innings, this one included
    std::optional<int> inning;         // "inning": innings number of the ball
    std::optional<int> runs;           // "runs": carried, not interpreted
    std::string battingCard;           // "battingCard"
    std::string bowlingCard;           // "bowlingCard"
    std::optional<int> previousRuns;   // "previousRuns": carried, not interpreted
    std::optional<int> wicketsInHand;  // "wicketsRemaining": carried, not interpreted

    // Reads the members by wire name; absent ones stay unset. On a member of the wrong type returns
    // nothing and writes the failing member to `error`, or logs it when `error` is null.
    static std::optional<ScoreBoardData> fromJson(const backend::JsonValue& j, std::string* error = nullptr);

    bool operator==(const ScoreBoardData&) const = default;
};

}  // namespace com::tarnwickgames::game::v2
