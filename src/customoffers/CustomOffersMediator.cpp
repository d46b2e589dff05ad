/*
 * Connects the offers panel to the offer data and the purchase request. Registration clears old
 * data, listens for offers and shows the loading marker; an arriving offer is stored, drawn and
 * ends the wait. A click on Buy sends the stored offer on to the purchase command.
 */
#include "customoffers/CustomOffersMediator.h"

#include <string>

#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::customoffers {

void CustomOffersMediator::inject(ioc::Injector& in) {
    getCustomOfferBuySignal = in.get<GetCustomOfferBuySignal>();
    player = in.get<gamemodels::IPlayer>();
    showUICanvasSignal = in.get<uirootmanager::ShowUICanvasSignal>();
    gettingCustomOffersListSignal = in.get<main::GettingCustomOffersListSignal>();
}

void CustomOffersMediator::onRegister() {
    view().showUICanvasSignal = showUICanvasSignal;
    view().gettingCustomOffersListSignal = gettingCustomOffersListSignal;
    // Until a new offer arrives, Buy finds an empty list and sends nothing.
    storedDataList.clear();
    listenTo<CustomOfferDataSignal>(&CustomOffersMediator::OnCustomOffersView);
    // Only an arriving offer hides the marker again; a refused or unreadable one leaves it
    // showing.
    if (view().LoadingAnimation) view().LoadingAnimation->setActive(true);
    // Remembered so that onRemove detaches from this same button even if the view's field changes.
    // The listener captures this mediator, so it must not outlast it.
    buyButton_ = view().BuyButton;
    if (engine::Button* buy = buyButton_.get()) buyListener_ = buy->onClick.addListener([this] { OnBuyButtonClicked(); });
}

void CustomOffersMediator::onRemove() {
    if (engine::Button* buy = buyButton_.get()) buy->onClick.removeListener(buyListener_);
    buyButton_ = nullptr;
}

void CustomOffersMediator::OnCustomOffersView(const std::vector<CustomOffers>& list) {
    storedDataList = list;
    const auto coins = player->Info().coins;
    // An unknown balance shows as blank, while a balance of zero shows "0".
    if (view().TotalCoinsText) view().TotalCoinsText->setText(coins ? std::to_string(*coins) : "");
    view().UpdateView(list);
    if (view().LoadingAnimation) view().LoadingAnimation->setActive(false);
}

// Every item carries the same offer price, and the purchase sends only that: any item buys the
// whole offer, so the first serves.
void CustomOffersMediator::OnBuyButtonClicked() {
    // Also true after an offer whose items were all left out as incomplete.
    if (storedDataList.empty()) {
        logging::warn("custom offers: no offer to buy yet");
        return;
    }
    getCustomOfferBuySignal->dispatch(storedDataList.front());
}

}  // namespace com::tarnwickgames::customoffers
