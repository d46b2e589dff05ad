#pragma once
// Reads the turn record of a first-generation turn push or "GetScoreCard" answer.

#include <string>

#include "backend/Document.h"
#include "gamemodels/TurnData.h"

namespace com::tarnwickgames::game {

// The record with `nextPlayer` as its next player id; absent keys leave their fields unset (a play that
// completes no ball carries no "scoreCard"). "previousRuns" is read only when "inning" is absent or not 0.
gamemodels::TurnData readTurnData(const backend::Document& data, const std::string& nextPlayer);

}  // namespace com::tarnwickgames::game
