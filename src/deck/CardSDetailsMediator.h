#pragma once
// The card-details popup's mediator: turns the popup's upgrade into the upgrade request, checks the
// balance of the cost currency, relays the tutorial's OK and shows the upgrade's result.

#include <memory>
#include <string>
#include <vector>

#include "data/IPlayer.h"
#include "deck/CardDetailsView.h"
#include "deck/DeckSignals.h"
#include "gamemodels/IPlayer.h"
#include "ioc/Mediator.h"

namespace com::tarnwickgames::deck {

class CardSDetailsMediator : public ioc::MediatorFor<CardDetailsView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    void OnGetUpgradeCard(const Card& card, const std::string& nextLevelName);
    // Balance check; `requirementMet` also opens the upgrade when the balance covers the cost.
    void checkBalance(int cost, const std::string& costType, bool requirementMet);

private:
    std::shared_ptr<data::IPlayer> playeData_;
    std::shared_ptr<gamemodels::IPlayer> player_;
    std::shared_ptr<GetCardUpgradeSignal> getCardUpgradeSignal_;
    std::shared_ptr<DisableCardInfoPopupSignal> disableCardInfoPopupSignal_;
    std::shared_ptr<UpdateDeckTutorialSignal> updateDeckTutorialSignal_;
    std::shared_ptr<ShowUpgradeCardMessageSignal> showUpgradeCardMessageSignal_;
    std::shared_ptr<CardUpgradeRefusedSignal> cardUpgradeRefusedSignal_;
    std::vector<ioc::ScopedListener> listeners_;
};

}  // namespace com::tarnwickgames::deck
