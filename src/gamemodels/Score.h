#pragma once
// One ball of an innings in the older match record.

#include <optional>
#include <string>

namespace com::tarnwickgames::gamemodels {

struct Score {
    std::optional<int> ballRuns;
    std::string bowlCard;
    std::string batCard;

    Score(std::optional<int> ballRuns, std::string bowlCard, std::string batCard)
        : ballRuns(ballRuns), bowlCard(std::move(bowlCard)), batCard(std::move(batCard)) {}
};

}  // namespace com::tarnwickgames::gamemodels
