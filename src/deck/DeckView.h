#pragma once
// The deck editor: the active deck's batting and bowling cards, the owned cards outside the deck
// (unlocked) and the cards not owned yet (locked), each list a recycling list of card tiles. The
// player opens a card's details, unlocks a locked card, exchanges a deck card for an unlocked card of
// the same side, saves the deck (continue) or discards the exchanges (close). A new player is led
// through these steps by the deck tutorial. Only the mediator calls in; the view sends nothing to the
// backend.
//
// The editor's state is card data (the lists below); tiles are recycled cells that show it, so a
// rebuild, an exchange or a close re-binds the cells and no tile outlives the data it showed.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CustomLayout/CustomHorizontalLayout.h"
#include "CustomLayout/IScrollerDelegate.h"
#include "backend/Document.h"
#include "common/UIView.h"
#include "deck/DeckCardView.h"
#include "deck/DeckSignals.h"
#include "deck/DeckType.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "gamemodels/IPlayer.h"
#include "gamemodels/PlayerDeck.h"
#include "main/MainSignals.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::deck {

class CardDetailsView;

// The cards of one editor list and the recycling list that shows them.
class DeckCardListSource : public CustomLayout::IScrollerDelegate {
public:
    gamemodels::CardList cards;
    CustomLayout::BaseLayoutController* layout = nullptr;
    // Deck lists: the replace offer is shown on every tile bound while it stands.
    bool replaceOffer = false;

    int getDataCount() override { return static_cast<int>(cards.size()); }
    void setCellContent(CustomLayout::BaseLayoutCell& cell, int index) override;
    // Re-binds the list from its first card.
    void reload();
    // The tiles on screen, head first.
    std::vector<DeckCardView*> tiles() const;
    // The position of the card named `name`, if listed.
    std::optional<std::size_t> find(const std::string& name) const;
};

// The six lists by role.
enum class DeckList { DeckBat = 0, DeckBowl, UnlockedBat, UnlockedBowl, LockedBat, LockedBowl };

class DeckView final : public common::UIView {
public:
    DeckView();
    DeckView(const DeckView&) = delete;
    ~DeckView() override;

    // Scene-set elements.
    engine::Ref<engine::Text> CoinsValueText, HonorValueText, popUpText;
    engine::Ref<engine::GameObject> coinIcon, coinObject, DeckCanvas, DummyrectTransform, PopUp, SpinLoader,
        LogoutMatchnotfoundPanel, autoSelectpopup;
    engine::Ref<DeckCardView> deckCardViewTemplate;
    engine::Ref<CardDetailsView> deckCardIView;
    engine::Ref<engine::Button> batToggle, bowlToggle, UnlockToggle, lockToggle, deck_one, deck_two, deck_three,
        continuebtn, closeButton, Home, backGorundButton, autoselectBtn, OkButton;
    engine::Ref<engine::Image> battingsCardsEnableImage, bowlingingsCardsEnableImage, UnlockCardsEnableImage,
        lockCardsEnableImage;
    // The six list panels, by DeckList.
    std::array<engine::Ref<engine::GameObject>, 6> panels;
    // Tutorial elements.
    engine::Ref<engine::GameObject> tutorialDefaultShadeImage, shadeBackGroundImage, shadeUnlockBattingCardPanel,
        shadeBattingCardPanel, upPanelDisabledForReplace, shadeBackGroundForContinue;
    engine::Ref<engine::Text> m_tutorialDescriptionText, updateDeckTutorialText;
    engine::Ref<engine::Button> tutorialSkipBtn;

    // Injected by the mediator.
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uICanvcasTypeSignal;
    std::shared_ptr<main::LoadSceneAsyncRequestSignal> loadSceneAsyncRequestSignal;
    // The card cache, whose cards' art the editor reads ahead while closed.
    std::shared_ptr<gamemodels::IPlayer> cardCache;

    // The six lists' data (recycling list delegates), by DeckList.
    std::array<DeckCardListSource, 6> lists;
    DeckCardListSource& list(DeckList which) { return lists[static_cast<std::size_t>(which)]; }

    // Working state.
    gamemodels::CardList allCardsViewList;        // one card per distinct owned name
    gamemodels::CardList lastDeckItems;           // the deck's tiles as built: batting, then bowling
    std::vector<std::string> deckAllRounders;     // all-rounders of the active deck, kept in a save
    gamemodels::CardList replaceObjectList, OldObjectList;  // pending exchanges, pairwise
    std::string activeDeckIndex = "deck1";
    bool deckUpdated = false;
    int IsDeckUpdate = 0;  // -1 changes pending, 0 no change, 1 saved
    bool batSelected = true;
    bool bowlSelected = false;
    TileObject Old, New;
    TileObject nameObject;
    std::string userName;

    // View signals.
    ioc::Signal<std::string, std::vector<std::string>, gamemodels::CardList> updateDeckSignal;
    ioc::Signal<gamemodels::CardPtr> addedunlockedCardSignal;

    // Operations the mediator calls.
    void InitiaizeDeck(const std::vector<gamemodels::PlayerDeck>& decks, const gamemodels::CardList& owned,
                       const gamemodels::CardList& locked);
    void OnShow(bool show) override;
    void ShowPlayerName(std::string displayName) { userName = std::move(displayName); }
    void UpdateCoins(int coins);
    void ShowCardDetailsView(const gamemodels::CardInfo& info, const Card& card, const std::string& levelName);
    void DisableCardInfoIconView(const std::string& type);
    void DisableUseVIew(const std::string& type);
    void DisableDeckView(const std::string& type);
    void ShowDisbaleLockedView();
    void OnUnLockedCardView(TileObject tile, const Card& card, const backend::Document& answer);
    void ShowReplaceButtonForDeckPanel(const std::string& type);
    void UpdateDeckItem(TileObject entering, TileObject leaving, const std::string& type);
    // The list change of an exchange; false when the leaving card is not in the deck list.
    bool SwapItem(DeckList deckList, const gamemodels::CardPtr& entering, const gamemodels::CardPtr& leaving);
    void CheckForUpdatesBeforeClosing();
    // Closing after a successful save.
    void OpenMainMenuFromDeck();
    void ShowBattingUseReplaceButtons(bool replace, bool use, bool unlock, int useButton, int bgVIew, int locked);
    void ShowBowlingUseReplaceButtons(bool replace, bool use, bool unlock, int useButton, int bgVIew, int locked);
    void destroyAllContainers();
    // One frame's share of readying the editor before its first opening: an atlas of the tiles'
    // art, else one tile for each list's pool, else the art of one cached card (the cache may fill
    // later). False once everything is ready.
    bool warmUp();
    void showTutorialDescription(Tutorial step);
    void enableUpdateDeckTutorialView();
    // Shows `text` in the message popup in `colour` for 2 s.
    void showMessage(const std::string& text, engine::Color colour);

    // Button handlers.
    void OnBatToggleClicked();
    void OnBowlToggleClicked();
    void OnDeckOneclicked() { selectDeck("deck1"); }
    void OnDeckTwoclicked() { selectDeck("deck2"); }
    void OnDeckThreeclicked() { selectDeck("deck3"); }
    void OnClosingClicked();
    void OnDeckCanvasClose();
    void OncontinueClick();
    void OnLockedClicked() { lowerTab(false); }
    void OnUnlockClicked() { lowerTab(true); }
    void OnBackGroundClicked();
    void OnOkButtonClicked();
    void OnAutoselectBtnClick();
    void onTutorialSkipClicked();

    // The deck tutorial's end (continue and skip); only while it is pending.
    void endTutorial();

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void sideActions(bool batting, bool replace, bool use, bool unlock, int useButton, int bgVIew, int locked);
    void resetSide(bool batting) { sideActions(batting, false, false, false, 1, 1, 1); }
    void selectDeck(const std::string& name);
    void lowerTab(bool unlocked);
    void showPanel(DeckList which, bool show);
    void reloadAll();
    void hideTutorialOverlay();
    engine::Routine unlockResult(TileObject tile, gamemodels::CardPtr card, std::string levelName, std::string message);
    engine::Routine messageRoutine(std::string text, engine::Color colour, float delay);
    engine::Routine swapRoutine(TileObject entering, TileObject leaving);
    engine::Routine highlightRoutine(TileObject tile);
    engine::Routine autoSelectRoutine();

    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> hooks_;
    std::size_t artWarmed_ = 0;
    std::size_t cardsWarmed_ = 0;
};

}  // namespace com::tarnwickgames::deck
