/*
 * Turns deck actions into named backend events: saving a deck, asking for card details, upgrading
 * a card and unlocking one. A method here builds its request from the argument, passes it to
 * sendLegacyRequest with the service's client and the one shared signal_, and returns the
 * resulting promise.
 */
#include "deck/IDeckService.h"

#include "common/GameConstants.h"
#include "gamemodels/CardType.h"

namespace com::tarnwickgames::deck {
namespace {

// The card type's member name in lower case, as the details request names it.
std::string_view typeText(common::CardType type) {
    switch (type) {
    case common::CardType::BATTING: return "batting";
    case common::CardType::BOWLING: return "bowling";
    case common::CardType::ALLROUNDER: return "allrounder";
    }
    // The switch has no default, so a value outside the three named types lands here and is sent
    // as batting.
    return "batting";
}

}  // namespace

common::LegacyPromise DeckService::UpdateDeck(const std::string& deckJson) {
    auto request = backend::Request::event("UpdateDeckData")
                       .with("gamecode", common::GameConstants::GameCode)
                       .with("deckData", deckJson);
    return common::sendLegacyRequest(client_.get(), std::move(request), &signal_);
}

common::LegacyPromise DeckService::UpdateCardDetails(const gamemodels::Card& cardinfo) {
    // The card is identified by its name plus the lower-case type text; the upgrade and unlock
    // requests below send the name alone.
    auto request = backend::Request::event("GetCardDetails")
                       .with("cardName", cardinfo.Name)
                       .with("type", typeText(cardinfo.CardType));
    return common::sendLegacyRequest(client_.get(), std::move(request), &signal_);
}

common::LegacyPromise DeckService::CardUpgrade(const gamemodels::Card& cardInfo) {
    return common::sendLegacyRequest(client_.get(), backend::Request::event("UpdateCard").with("cardName", cardInfo.Name),
                                     &signal_);
}

common::LegacyPromise DeckService::CardUnlocked(const gamemodels::Card& card) {
    return common::sendLegacyRequest(client_.get(), backend::Request::event("UnlockCard").with("cardName", card.Name),
                                     &signal_);
}

}  // namespace com::tarnwickgames::deck
