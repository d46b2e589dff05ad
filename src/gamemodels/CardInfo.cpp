/*
 * Holds the one constructor of CardInfo that fills all its values at once.
 */
#include "gamemodels/CardInfo.h"

namespace com::tarnwickgames::gamemodels {

// Parameters share the members' names: outside the parentheses the member is meant, inside them
// the parameter. The strings are taken by value and moved on, so code added to the body would find
// those parameters emptied.
CardInfo::CardInfo(int ballsFaced, int runsScored, int wicketsFallen, int ballsBowled, int runsGiven,
                   int wicketsTaken, std::string currentLevelName, std::string description, std::string nextLevelName,
                   int currentLevelRuns, int nextLevelRuns, int nextlevelcost, std::string nextlevelcostType)
    : ballsFaced(ballsFaced),
      runsScored(runsScored),
      wicketsFallen(wicketsFallen),
      ballsBowled(ballsBowled),
      runsGiven(runsGiven),
      wicketsTaken(wicketsTaken),
      currentLevelName(std::move(currentLevelName)),
      description(std::move(description)),
      nextLevelName(std::move(nextLevelName)),
      currentLevelRuns(currentLevelRuns),
      nextLevelRuns(nextLevelRuns),
      nextlevelcost(nextlevelcost),
      nextlevelcostType(std::move(nextlevelcostType)) {}

}  // namespace com::tarnwickgames::gamemodels
