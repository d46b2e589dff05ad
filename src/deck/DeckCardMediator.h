#pragma once
// Relays a tile's signals as the shared deck signals and applies upgrade answers to the tiles. The
// upgrade answer is one shared signal every tile mediator hears: the first registered mediator takes
// each answer for all of them, so balances, events and messages happen once and every tile of the
// card shows the new level.

#include <memory>
#include <string>
#include <vector>

#include "data/IPlayer.h"
#include "deck/DeckCardView.h"
#include "deck/DeckSignals.h"
#include "gamemodels/IPlayer.h"
#include "ioc/Mediator.h"

namespace com::tarnwickgames::deck {

class DeckCardMediator : public ioc::MediatorFor<DeckCardView> {
public:
    ~DeckCardMediator() override;
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    void OnCardUpgradeVIew(const common::ServiceResponse& status, const backend::Document& answer, const Card& card,
                           const std::string& nextLevelName);

private:
    void leave();

    std::shared_ptr<UpdateItemSignal> updateItemSignal_;
    std::shared_ptr<GetCardInfoSignal> getCardInfoSignal_;
    std::shared_ptr<DeckReplaceCardSignal> deckReplaceCardSignal_;
    std::shared_ptr<DeckOldCardSignal> deckOldCardSignal_;
    std::shared_ptr<DisableCardInfoViewDSignal> disableCardInfoViewDSignal_;
    std::shared_ptr<DisableUseViewDSignal> disableUseViewDSignal_;
    std::shared_ptr<DisableDeckViewSignal> disableDeckViewSignal_;
    std::shared_ptr<DisableCardInfoPopupSignal> disableCardInfoPopupSignal_;
    std::shared_ptr<UnlockedCardRequestSignal> unlockedCardRequestSignal_;
    std::shared_ptr<DisableLockedViewSignal> disableLockedViewSignal_;
    std::shared_ptr<TutorialDescriptionSignal> tutorialDescriptionSignal_;
    std::shared_ptr<CardUpgradeResponseSignal> cardUpgradeResponseSignal_;
    std::shared_ptr<ShowUpgradeCardMessageSignal> showUpgradeCardMessageSignal_;
    std::shared_ptr<updateHudDataSignal> updateHudDataSignal_;
    std::shared_ptr<UpdateDeckTutorialSignal> updateDeckTutorialSignal_;
    std::shared_ptr<gamemodels::IPlayer> player_;
    std::shared_ptr<data::IPlayer> NewplayerData_;
    std::vector<ioc::ScopedListener> relays_;
    bool registered_ = false;
};

// The attribution milestone of a card upgrade.
inline constexpr const char* kCardUpgradeToken = "cu7d2k";

}  // namespace com::tarnwickgames::deck
