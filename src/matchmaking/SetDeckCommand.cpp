/*
 * Sends the active deck for the current challenge, then decides from the cards in the answer
 * whether the flow goes on or falls back.
 */
#include "matchmaking/SetDeckCommand.h"

#include <vector>

#include "log/Log.h"
#include "matchmaking/DeckText.h"

namespace com::tarnwickgames::matchmaking {

void SetDeckCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service_ = in.get<IMatchMakingService>();
    challengeInfo_ = in.get<gamemodels::IChallengeInfo>();
    player_ = in.get<gamemodels::IPlayer>();
    getHandCardsResponseSignal_ = in.get<GetHandCardsResponseSignal>();
    fallBackSignal_ = in.get<fallback::FallBackSignal>();
}

void SetDeckCommand::execute() {
    // The callbacks hold their own shared pointers and not the command itself, so a late answer
    // does not depend on this object still existing.
    awaitLegacy(
        service_->SetDeck(challengeInfo_->ChallengeId(), deckText(player_->ActiveDeckCards())),
        [player = player_, done = getHandCardsResponseSignal_, fallBack = fallBackSignal_](
            const common::ServiceResponse&, const backend::Document& data) {
            // A missing list counts as an empty one. The cards found are used here only for the
            // test below; the signal carries none of them.
            const auto hand = player->GetCardsFromNames(data.getStringList("handCards").value_or(std::vector<std::string>{}));
            const auto next = player->GetCardsFromNames(data.getStringList("nextCard").value_or(std::vector<std::string>{}));
            // One list with cards is enough: three hand cards and no next card still count as a
            // usable answer.
            if (!hand.empty() || !next.empty()) {
                done->dispatch();
            } else {
                logging::warn("deck answer without cards: " + data.json());
                fallBack->dispatch("getJob");
            }
        },
        [](const common::ServiceResponse&, const backend::Document&) { logging::warn("the deck request failed"); });
}

}  // namespace com::tarnwickgames::matchmaking
