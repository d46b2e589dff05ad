#pragma once
// The last ball of the older match record.

#include <optional>

namespace com::tarnwickgames::gamemodels {

struct CurrentScoreBoard {
    std::optional<int> currentBall;
    std::optional<int> currentBallRuns;

    CurrentScoreBoard() = default;
    CurrentScoreBoard(std::optional<int> currentBall, std::optional<int> currentBallRuns)
        : currentBall(currentBall), currentBallRuns(currentBallRuns) {}
};

}  // namespace com::tarnwickgames::gamemodels
