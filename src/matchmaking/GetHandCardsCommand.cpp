/*
 * Requests the hand, turns the card names in the answer into cards through the player model, and
 * starts the match record before announcing that the hand is ready.
 */
#include "matchmaking/GetHandCardsCommand.h"

#include <vector>

#include "log/Log.h"

namespace com::tarnwickgames::matchmaking {

void GetHandCardsCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service_ = in.get<IMatchMakingService>();
    challenge_ = in.get<IChallenge>();
    matchData_ = in.get<gamemodels::IMatchData>();
    player_ = in.get<gamemodels::IPlayer>();
    getHandCardsResponseSignal_ = in.get<GetHandCardsResponseSignal>();
}

void GetHandCardsCommand::execute() {
    matchData_->setMatchLoading(true);
    // The handlers capture shared pointers rather than this, so they do not depend on the command
    // still existing when the answer comes.
    awaitLegacy(
        service_->GetHandCards(challenge_->challengeId),
        [matchData = matchData_, player = player_, done = getHandCardsResponseSignal_](
            const common::ServiceResponse&, const backend::Document& data) {
            // A hand already dealt means this answer is a late repeat.
            if (matchData->CardsInHand().size() > 1) return;
            // A missing Response reads as empty text and is refused like any other non-success
            // value.
            if (data.getString("Response").value_or("") != "success") {
                logging::warn("hand answer without success: " + data.json());
                return;
            }
            // A missing name list becomes an empty one, so the record can start without cards.
            const auto hand = player->GetCardsFromNames(data.getStringList("handCards").value_or(std::vector<std::string>{}));
            const auto next = player->GetCardsFromNames(data.getStringList("nextCard").value_or(std::vector<std::string>{}));
            matchData->InitializeMatchData(hand, next, "batter", "bowler", 6, 1, "winnerJob");
            // Dispatched last because BatBowlSelectionMediator loads the game scene on this
            // signal.
            done->dispatch();
        },
        [](const common::ServiceResponse&, const backend::Document&) { logging::warn("the hand request failed"); });
}

}  // namespace com::tarnwickgames::matchmaking
