/*
 * Ties the backend client to the two signals on which offer and purchase answers are published.
 * inject has to run before either request, because the client pointer is empty until then.
 */
#pragma once
// ICustomOffersService over the backend client.

#include <memory>

#include "backend/Client.h"
#include "customoffers/ICustomOffersService.h"
#include "ioc/Injector.h"

namespace com::tarnwickgames::customoffers {

class CustomOffersService : public ICustomOffersService {
public:
    void inject(ioc::Injector& in) { client_ = in.get<backend::Client>(); }

    common::LegacyServiceResponseSignal& customOfferResponseSignal() override { return offerSignal_; }
    common::LegacyServiceResponseSignal& customOfferBuyResponseSignal() override { return buySignal_; }
    common::LegacyPromise CustomOffers(gamemodels::IPlayer& player) override;
    common::LegacyPromise CustomOfferClaim(const customoffers::CustomOffers& item) override;

private:
    std::shared_ptr<backend::Client> client_;
    // Listeners get these by reference through the accessors, so they must not use them after the
    // service is gone.
    common::LegacyServiceResponseSignal offerSignal_;
    common::LegacyServiceResponseSignal buySignal_;
};

}  // namespace com::tarnwickgames::customoffers
