#pragma once
// The custom offer requests, each answer published on its own response signal; each promise
// carries the answer to that request only.

#include "common/LegacyService.h"
#include "customoffers/CustomOffers.h"
#include "gamemodels/IPlayer.h"

namespace com::tarnwickgames::customoffers {

class ICustomOffersService {
public:
    virtual ~ICustomOffersService() = default;
    virtual common::LegacyServiceResponseSignal& customOfferResponseSignal() = 0;
    virtual common::LegacyServiceResponseSignal& customOfferBuyResponseSignal() = 0;
    // "CreateOffer" with "offer_price" (offerPriceFor the older model's coins) and an empty
    // "player_details"; no game code.
    virtual common::LegacyPromise CustomOffers(gamemodels::IPlayer& player) = 0;
    // "addCustomOffersToPlayer" with "gameCode" and the item's offer price as "coins".
    virtual common::LegacyPromise CustomOfferClaim(const customoffers::CustomOffers& item) = 0;
};

}  // namespace com::tarnwickgames::customoffers
