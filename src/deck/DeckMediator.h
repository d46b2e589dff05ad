#pragma once
// The deck editor's mediator: shows and hides the screen for the deck canvas type, fills the balances
// and builds the editor from the card cache, relays the tiles' requests to the editor, turns the
// editor's save into the deck save request and shows its result, applies an unlock answer with a coin
// flight, refreshes the coins after an upgrade, and relays the deck tutorial's steps.

#include <memory>
#include <string>
#include <vector>

#include "data/IPlayer.h"
#include "deck/DeckSignals.h"
#include "deck/DeckView.h"
#include "deck/IDeckService.h"
#include "gamemodels/IPlayer.h"
#include "ioc/Mediator.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::deck {

class DeckMediator : public ioc::MediatorFor<DeckView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    void onEnableCanvas(const mainmenu::v2::CanvasType& type, const bool& enable);
    void updateHudData();
    void OnDeckdata();
    void OnDeckUpdateInternalRequest(const std::string& deckName, const std::vector<std::string>& cardNames,
                                     const gamemodels::CardList& cards);
    void OnDeckUpdatedResponse(const backend::Document& answer);
    void OnCardDEtailsView(const gamemodels::CardInfo& cardInfo, const Card& card);
    void OnGetCardInfoSignalResponse(const Card& card);
    void OnUnlockedCardView(const TileObject& tile, const Card& card, const backend::Document& answer);
    void OnAddedUnlockedCard(const gamemodels::CardPtr& card);

    // The attribution milestone of a saved deck.
    static constexpr const char* kDeckSavedToken = "dk5s1v";

private:
    engine::Routine saveResult(backend::Document answer);

    std::shared_ptr<gamemodels::IPlayer> player_;
    std::shared_ptr<data::IPlayer> playeData_;
    std::shared_ptr<IDeckService> deckService_;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uiCanvasTypeSignal_;
    std::shared_ptr<main::LoadSceneAsyncRequestSignal> loadSceneAsyncRequestSignal_;
    std::shared_ptr<GetDeckDataSignal> getDeckDataSignal_;
    std::shared_ptr<UpdateDeckSignal> updateDeckSignal_;
    std::shared_ptr<DeckUpdateResponseSignal> deckUpdateResponseSignal_;
    std::shared_ptr<GetCardInfoSignal> getCardInfoSignal_;
    std::shared_ptr<GetCardInfoSignalResponse> getCardInfoSignalResponse_;
    std::shared_ptr<CardDetailsSignal> cardDetailsSignal_;
    std::shared_ptr<DeckReplaceCardSignal> deckReplaceCardSignal_;
    std::shared_ptr<DeckOldCardSignal> deckOldCardSignal_;
    std::shared_ptr<DisableCardInfoViewDSignal> disableCardInfoViewDSignal_;
    std::shared_ptr<DisableUseViewDSignal> disableUseViewDSignal_;
    std::shared_ptr<DisableDeckViewSignal> disableDeckViewSignal_;
    std::shared_ptr<DisableLockedViewSignal> disableLockedViewSignal_;
    std::shared_ptr<UnlockedCardResponseSignal> unlockedCardResponseSignal_;
    std::shared_ptr<TutorialDescriptionSignal> tutorialDescriptionSignal_;
    std::shared_ptr<UpdateDeckTutorialSignal> updateDeckTutorialSignal_;
    std::shared_ptr<GetLogOutDeckSignal> getLogOutDeckSignal_;

    std::string playerType_;
    TileObject replaceCard_;
    TileObject oldCard_;
    int coinsCount_ = 0;
    std::vector<ioc::ScopedListener> listeners_;
};

}  // namespace com::tarnwickgames::deck
