#pragma once
// Shows the offer's items on the panel, with the player's coins from the older player model, hides
// the loading marker when the first offer arrives, and buys the offer from the Buy button.

#include <memory>
#include <vector>

#include "customoffers/CustomOffersSignals.h"
#include "customoffers/CustomOffersView.h"
#include "gamemodels/IPlayer.h"
#include "ioc/Mediator.h"

namespace com::tarnwickgames::customoffers {

class CustomOffersMediator : public ioc::MediatorFor<CustomOffersView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    void OnCustomOffersView(const std::vector<CustomOffers>& list);
    void OnBuyButtonClicked();

private:
    std::shared_ptr<GetCustomOfferBuySignal> getCustomOfferBuySignal;
    std::shared_ptr<gamemodels::IPlayer> player;
    std::shared_ptr<uirootmanager::ShowUICanvasSignal> showUICanvasSignal;
    std::shared_ptr<main::GettingCustomOffersListSignal> gettingCustomOffersListSignal;
    std::vector<CustomOffers> storedDataList;
    engine::Ref<engine::Button> buyButton_;
    engine::ListenerId buyListener_{};
};

}  // namespace com::tarnwickgames::customoffers
