/*
 * Forwards the score-card part of a turn record to the match model, or logs a warning and leaves
 * the model alone when the innings is absent.
 */
#include "game/v2/UpdateMatchDataCommand.h"

#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::game::v2 {

void UpdateMatchDataCommand::inject(ioc::Injector& in) { matchInfo = in.get<IMatchInfo>(); }

void UpdateMatchDataCommand::execute(ChallengeTurnTakenData info) {
    retain();
    if (!info.scoreBoard.inning) {
        logging::warn("a turn record without a score-card innings cannot update the match");
    } else {
        // Runs or balls that the record leaves out count as 0.
        matchInfo->UpdateTurn(*info.scoreBoard.inning, info.scoreBoard.battingCard, info.scoreBoard.bowlingCard,
                              info.result.value_or(0), info.scoreBoard.ballsPlayed.value_or(0));
    }
    release();
}

}  // namespace com::tarnwickgames::game::v2
