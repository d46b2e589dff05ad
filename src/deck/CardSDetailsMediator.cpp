/*
 * Connects the card-details popup to the deck's shared signals in both directions. Signals raised
 * by the popup lead to the upgrade request, the tutorial or the balance check, while shared
 * signals come back as messages and results shown on the popup. Injection has to run before
 * registration, because the listeners are attached to the injected signals. The balance check
 * keeps no result of its own: it writes to the popup's NextLevelCost, which holds until a later
 * check replaces it.
 */
#include "deck/CardSDetailsMediator.h"

namespace com::tarnwickgames::deck {

void CardSDetailsMediator::inject(ioc::Injector& in) {
    playeData_ = in.get<data::IPlayer>();
    player_ = in.get<gamemodels::IPlayer>();
    getCardUpgradeSignal_ = in.get<GetCardUpgradeSignal>();
    disableCardInfoPopupSignal_ = in.get<DisableCardInfoPopupSignal>();
    updateDeckTutorialSignal_ = in.get<UpdateDeckTutorialSignal>();
    showUpgradeCardMessageSignal_ = in.get<ShowUpgradeCardMessageSignal>();
    cardUpgradeRefusedSignal_ = in.get<CardUpgradeRefusedSignal>();
}

void CardSDetailsMediator::onRegister() {
    CardDetailsView& popup = view();
    popup.Initialize();
    CardDetailsView::Signals& s = *popup.signals();
    listeners_.push_back(s.internalUpgradeCardSignal.scoped(
        [this](const Card& card, const std::string& name) { OnGetUpgradeCard(card, name); }));
    // Both cost signals end in checkBalance and differ in the last argument: this one may also
    // show or block the upgrade button, the next one just refreshes NextLevelCost.
    listeners_.push_back(s.UpgradeinteractableSignal.scoped(
        [this](const int& cost, const std::string& type) { checkBalance(cost, type, true); }));
    listeners_.push_back(s.UpgradeNextLevelCoinsSignal.scoped(
        [this](const int& cost, const std::string& type) { checkBalance(cost, type, false); }));
    listeners_.push_back(s.enableUpdateDeckTutorialSignal.scoped([this] { updateDeckTutorialSignal_->dispatch(); }));
    listeners_.push_back(disableCardInfoPopupSignal_->scoped(
        [this](const std::string& message) { view().DisableCardDetailsPopUp(message, playeData_->meta().coins); }));
    listeners_.push_back(showUpgradeCardMessageSignal_->scoped(
        [this](const std::string& message) { view().ShowUpgradeCardMessageView(message); }));
    listeners_.push_back(cardUpgradeRefusedSignal_->scoped([this] { view().OnUpgradeRefused(); }));
}

// The handlers capture this mediator, so their subscriptions must not outlast it.
void CardSDetailsMediator::onRemove() { listeners_.clear(); }

void CardSDetailsMediator::OnGetUpgradeCard(const Card& card, const std::string& nextLevelName) {
    getCardUpgradeSignal_->dispatch(card, nextLevelName);
}

void CardSDetailsMediator::checkBalance(int cost, const std::string& costType, bool requirementMet) {
    const data::PlayerMetaData meta = playeData_->meta();
    int balance = 0;
    switch (costCurrency(costType)) {
    case CostCurrency::Coins: balance = meta.coins; break;
    case CostCurrency::CrickCoins: balance = meta.cricketCoins; break;
    case CostCurrency::Other: return;  // unknown currency: the last result stands
    }
    CardDetailsView& popup = view();
    // A balance equal to the cost is enough: 500 coins against a cost of 500 gives true, 499 gives
    // false.
    popup.NextLevelCost = balance >= cost;
    if (!requirementMet) return;
    if (popup.NextLevelCost) popup.ShowUpgradeButton();
    else popup.BlockUpgrade();
}

}  // namespace com::tarnwickgames::deck
