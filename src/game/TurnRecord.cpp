/*
 * Copies a backend document into a TurnData field by field, taking the score fields from the
 * nested "scoreCard" document when there is one.
 */
#include "game/TurnRecord.h"

namespace com::tarnwickgames::game {

gamemodels::TurnData readTurnData(const backend::Document& data, const std::string& nextPlayer) {
    gamemodels::TurnData turn;
    turn.nextPlayer = nextPlayer;
    turn.turnCount = data.getInt("turnCount");
    // A missing list becomes an empty one and a missing string an empty string, so readers cannot
    // tell absent from empty in these fields.
    turn.handCards = data.getStringList("handCards").value_or(std::vector<std::string>{});
    turn.nextCard = data.getStringList("nextCard").value_or(std::vector<std::string>{});
    turn.result = data.getInt("result");
    turn.turnCompleted = data.getBool("turnCompleted");
    turn.playedCard = data.getString("playedCard").value_or("");
    turn.PlayedCardLevelName = data.getString("playedCardLevel").value_or("");
    turn.inningsDone = data.getBool("inningsDone");
    turn.matchCompleted = data.getBool("matchCompleted");
    if (const auto score = data.getDocument("scoreCard")) {
        turn.ballsPlayed = score->getInt("ballsPlayed");
        turn.inning = score->getInt("inning");
        turn.runs = score->getInt("runs");
        turn.battingCard = score->getString("battingCard").value_or("");
        turn.bowlingCard = score->getString("bowlingCard").value_or("");
        // An absent inning counts as 1 here, so previousRuns is read; an inning of 0 skips it.
        if (turn.inning.value_or(1) != 0) turn.previousRuns = score->getInt("previousRuns");
    }
    return turn;
}

}  // namespace com::tarnwickgames::game
