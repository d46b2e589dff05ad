/*
 * A plain value type for a player's career totals, in which every total can be absent on its own.
 * Nothing ties the totals together, so wins and losses need not add up to the match count.
 */
#pragma once
// Match totals of the older player cache. No running code fills it.

#include <optional>

namespace com::tarnwickgames::gamemodels {

struct PlayerMetaData {
    std::optional<int> totalMatchCount;
    std::optional<int> totalWins;
    std::optional<int> totalLoss;
    std::optional<int> totalWickets;
    std::optional<int> totalRuns;
    std::optional<int> totalFours;
    std::optional<int> totalSixes;

    PlayerMetaData() = default;
    // All seven arguments share one type, so the compiler cannot catch a swapped pair.
    PlayerMetaData(std::optional<int> totalMatchCount, std::optional<int> totalWins, std::optional<int> totalLoss,
                   std::optional<int> totalWickets, std::optional<int> totalRuns, std::optional<int> totalFours,
                   std::optional<int> totalSixes)
        : totalMatchCount(totalMatchCount), totalWins(totalWins), totalLoss(totalLoss), totalWickets(totalWickets),
          totalRuns(totalRuns), totalFours(totalFours), totalSixes(totalSixes) {}
};

}  // namespace com::tarnwickgames::gamemodels
