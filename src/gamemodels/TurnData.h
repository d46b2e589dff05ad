/*
 * A passive record of one turn, with no checks between its fields. Flags and numbers can be
 * absent, which differs from false or 0, whereas an unset text is simply empty.
 */
#pragma once
// One turn of the older match record.

#include <optional>
#include <string>
#include <vector>

namespace com::tarnwickgames::gamemodels {

struct TurnData {
    std::vector<std::string> handCards;  // card names
    std::vector<std::string> nextCard;   // card names
    // Test for presence first: an optional holding false still counts as true in a condition.
    std::optional<bool> turnCompleted;
    std::optional<bool> inningsDone;
    std::optional<bool> matchCompleted;
    std::string playedCard;
    std::optional<int> inning;
    std::optional<int> ballsPlayed;
    std::optional<int> result;
    std::optional<int> runs;
    std::optional<int> previousRuns;
    std::optional<int> turnCount;
    std::string battingCard;
    std::string bowlingCard;
    std::string nextPlayer;
    std::string PlayedCardLevelName;
};

}  // namespace com::tarnwickgames::gamemodels
