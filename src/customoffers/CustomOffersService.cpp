/*
 * Sends the two custom offer requests as named backend events. Each goes out with its own response
 * signal, so the caller gets a promise while listeners of that signal hear the answer too.
 */
#include "customoffers/CustomOffersService.h"

#include <string>

#include "common/GameConstants.h"

namespace com::tarnwickgames::customoffers {

common::LegacyPromise CustomOffersService::CustomOffers(gamemodels::IPlayer& player) {
    auto request = backend::Request::event("CreateOffer")
                       .with("offer_price", offerPriceFor(player.Info().coins))
                       .with("player_details", std::string());
    // The request is moved away here, so every field must be added before this call.
    return common::sendLegacyRequest(client_.get(), std::move(request), &offerSignal_);
}

common::LegacyPromise CustomOffersService::CustomOfferClaim(const customoffers::CustomOffers& item) {
    auto request = backend::Request::event("addCustomOffersToPlayer")
                       .with("gameCode", std::string(common::GameConstants::GameCode))
                       .with("coins", item.OfferPrice());
    return common::sendLegacyRequest(client_.get(), std::move(request), &buySignal_);
}

}  // namespace com::tarnwickgames::customoffers
