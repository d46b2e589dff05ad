#pragma once
// Per-ball scores and totals of both innings in the older match record.

#include <optional>
#include <vector>

#include "gamemodels/Score.h"

namespace com::tarnwickgames::gamemodels {

struct InningsScoreBoard {
    std::optional<int> firstTotalRuns;
    std::optional<int> secondTotalRuns;
    std::vector<Score> firstInningsScore;
    std::vector<Score> secondInningsScore;
};

}  // namespace com::tarnwickgames::gamemodels
