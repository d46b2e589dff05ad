/*
 * Takes a card from the shared match record's next cards and adds it to the same record's hand.
 */
#include "main/UpdateMatchDataCommand.h"

#include "ioc/Injector.h"

namespace com::tarnwickgames::main {

void UpdateMatchDataCommand::inject(ioc::Injector& in) {
    matchData = in.get<gamemodels::IMatchData>();
    player = in.get<gamemodels::IPlayer>();
}

void UpdateMatchDataCommand::execute(gamemodels::MatchInfo /*matchInfo*/) {
    const gamemodels::CardList& next = matchData->CardsInNext();
    // Without a next card the hand stays unchanged.
    if (!next.empty()) matchData->AddCardToInHand(next.front());
}

}  // namespace com::tarnwickgames::main
