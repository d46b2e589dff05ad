/*
 * Passes the hand and next card of a qualifying turn record to the match model, for the innings
 * that is current at that moment.
 */
#include "game/v2/UpdateMatchCardsCommand.h"

#include "ioc/Injector.h"

namespace com::tarnwickgames::game::v2 {

void UpdateMatchCardsCommand::inject(ioc::Injector& in) { matchInfo = in.get<IMatchInfo>(); }

void UpdateMatchCardsCommand::execute(ChallengeTurnTakenData info) {
    retain();
    // An absent flag counts as false, so a record without turnCompleted changes nothing.
    if (!info.inningsDone.value_or(false) && info.turnCompleted.value_or(false)) {
        matchInfo->UpdateCards(matchInfo->currentInningId(), info.handCards, info.nextCard);
    }
    release();
}

}  // namespace com::tarnwickgames::game::v2
