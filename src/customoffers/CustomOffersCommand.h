#pragma once
// Asks the backend to compose the player's custom offer and publishes its items on
// CustomOfferDataSignal. Bound in the root context; the offers panel's context provides the service
// and the data signal. No spinner, no session-expiry check, no failure message.

#include <memory>

#include "common/AwaitingCommand.h"
#include "customoffers/CustomOffersSignals.h"
#include "customoffers/ICustomOffersService.h"
#include "gamemodels/IPlayer.h"
#include "main/MainSignals.h"

namespace com::tarnwickgames::customoffers {

class CustomOffersCommand : public common::AwaitingCommand<main::GettingCustomOffersListSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<ICustomOffersService> service;
    std::shared_ptr<CustomOfferDataSignal> customOfferDataSignal;
    std::shared_ptr<gamemodels::IPlayer> player;
};

// Buys the offer of one item; whatever the answer, CustomOfferBuyResponseSignal fires.
class CustomOfferBuyCommand : public common::AwaitingCommand<GetCustomOfferBuySignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(CustomOffers customOffers) override;

private:
    std::shared_ptr<ICustomOffersService> service;
    std::shared_ptr<CustomOfferBuyResponseSignal> customOfferBuyResponseSignal;
};

}  // namespace com::tarnwickgames::customoffers
