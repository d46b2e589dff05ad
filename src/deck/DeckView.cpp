/*
 * Runs the deck editor screen: it sorts the player's cards into deck, unlocked and locked lists
 * per side, and handles tabs, exchanges, unlocks, saving and the tutorial overlay. InitiaizeDeck
 * fills the lists, and everything later edits those card lists and reloads them, so tiles are just
 * a picture of the list contents. An exchange goes through UpdateDeckItem to SwapItem, which
 * records it for undo; CheckForUpdatesBeforeClosing then sends the result out as a signal, or
 * OnClosingClicked rolls it back. Tutorial progress is kept in preferences as text, where
 * "isDeckTutorial" set to "false" means the tutorial is still running.
 */
#include "deck/DeckView.h"

#include <algorithm>

#include "StandaloneDrag/AnimateCoins.h"
#include "common/AnalyticsFunctions.h"
#include "common/AudioManager.h"
#include "common/ResourceProvide.h"
#include "common/RootServices.h"
#include "deck/CardDetailsView.h"
#include "device/Device.h"
#include "engine/Input.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"
#include "log/Log.h"

namespace com::tarnwickgames::deck {
namespace {

using namespace tilechild;

// Waits used by the routines below, in seconds. kSwapSeconds is how long the lists keep showing
// the old cards after an exchange, before swapRoutine reloads them.
constexpr float kSwapSeconds = 0.5f;
constexpr float kHighlightSeconds = 3.f;
constexpr float kMessageSeconds = 2.f;
constexpr float kUnlockMoveSeconds = 2.5f;
constexpr float kUnlockMessageDelay = 0.2f;

// Text other than kBatter counts as the bowling side, so callers that need to reject unknown text
// must check it themselves, as DisableDeckView does.
bool isBatter(const std::string& type) { return type == kBatter; }

// Gives the card a tile currently shows. Null covers three cases alike: the tile is gone, it has
// no DeckCardView, or the view holds no card.
gamemodels::CardPtr cardOf(const TileObject& tile) {
    engine::GameObject* object = tile.get();
    DeckCardView* view = object != nullptr ? object->getComponent<DeckCardView>() : nullptr;
    return view != nullptr ? view->CardInfo() : nullptr;
}

DeckCardView* tileView(const TileObject& tile) {
    engine::GameObject* object = tile.get();
    return object != nullptr ? object->getComponent<DeckCardView>() : nullptr;
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

// Handles references to components by switching the object they sit on. A plain object reference
// matches the non-template overload above exactly, so that one is chosen instead.
template <class G>
void setActive(const engine::Ref<G>& component, bool active) {
    if (G* c = component.get()) c->gameObject().setActive(active);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->setText(value);
}

}  // namespace

// --- lists ------------------------------------------------------------------------------------

void DeckCardListSource::setCellContent(CustomLayout::BaseLayoutCell& cell, int index) {
    // The index comes from the layout while the cards may have been changed since, so an index
    // outside the list leaves the cell as it is.
    DeckCardView* tile = cell.gameObject().getComponent<DeckCardView>();
    if (tile == nullptr || index < 0 || static_cast<std::size_t>(index) >= cards.size()) return;
    tile->InitializeCard(cards[static_cast<std::size_t>(index)]);
    // The offer is remembered in the list rather than on the tiles. sideActions can only reach
    // tiles that exist at that moment, so a cell filled later gets its Replace and Info buttons
    // here.
    if (replaceOffer) {
        for (std::size_t position : {ActionBackdrop, Info, Replace}) tile->showPart(position, true);
    }
}

void DeckCardListSource::reload() {
    if (layout == nullptr) return;
    // The layout is woken first if it has not run yet, and the listener is set before the reload
    // because the reload asks it for cell contents.
    if (!layout->isAwake()) layout->wake();
    layout->setListener(this);
    layout->reload();
}

// Collects the tiles that currently show a card of this list. With 3 cards, a cell at index 2
// counts, while cells at -1 or 3 are skipped as unused or left over from a longer list.
std::vector<DeckCardView*> DeckCardListSource::tiles() const {
    std::vector<DeckCardView*> shown;
    if (layout == nullptr) return shown;
    for (CustomLayout::BaseLayoutCell* cell : layout->cells()) {
        if (cell->dataIndex < 0 || cell->dataIndex >= static_cast<int>(cards.size())) continue;
        if (auto* tile = cell->gameObject().getComponent<DeckCardView>()) shown.push_back(tile);
    }
    return shown;
}

// Looks a card up by name and returns the first position that matches, skipping null entries. The
// position is valid only until the list is next changed.
std::optional<std::size_t> DeckCardListSource::find(const std::string& name) const {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] && cards[i]->Name == name) return i;
    }
    return std::nullopt;
}

// --- view -------------------------------------------------------------------------------------

DeckView::DeckView() = default;
DeckView::~DeckView() = default;

void DeckView::remapReferences(const engine::ReferenceMap& map) { common::UIView::remapReferences(map); }

void DeckView::onEnable() {
    common::UIView::onEnable();
    if (auto device = common::rootDevice()) device->analytics.logEvent("Deck_views");
    common::AnalyticsFunctions::TriggerAnalyticsEvent("load_deck_scene", "username", userName);
    // Buttons and their handlers are kept in one table so that a single loop can connect them and
    // note each listener id for onDisable.
    const std::pair<engine::Ref<engine::Button>, void (DeckView::*)()> wiring[] = {
        {batToggle, &DeckView::OnBatToggleClicked},   {bowlToggle, &DeckView::OnBowlToggleClicked},
        {deck_one, &DeckView::OnDeckOneclicked},      {deck_two, &DeckView::OnDeckTwoclicked},
        {deck_three, &DeckView::OnDeckThreeclicked},  {closeButton, &DeckView::OnClosingClicked},
        {Home, &DeckView::OnDeckCanvasClose},         {continuebtn, &DeckView::OncontinueClick},
        {lockToggle, &DeckView::OnLockedClicked},     {UnlockToggle, &DeckView::OnUnlockClicked},
        {backGorundButton, &DeckView::OnBackGroundClicked}, {OkButton, &DeckView::OnOkButtonClicked},
        {autoselectBtn, &DeckView::OnAutoselectBtnClick},   {tutorialSkipBtn, &DeckView::onTutorialSkipClicked},
    };
    for (const auto& [button, handler] : wiring) {
        if (!button) continue;
        // The id is stored with its button because onDisable needs both to disconnect; without
        // that, enabling the view again would run a handler twice per press. The handler is copied
        // into the lambda under a new name since a structured binding cannot be captured directly
        // before C++20.
        hooks_.emplace_back(button, button->onClick.addListener([this, h = handler] { (this->*h)(); }));
    }
}

void DeckView::onDisable() {
    for (auto& [button, id] : hooks_) {
        // A button may have been destroyed before the view is disabled, so its reference is tested
        // again here.
        if (button) button->onClick.removeListener(id);
    }
    hooks_.clear();
    common::UIView::onDisable();
    // Once the player reached the editor through the hub's tutorial path, leaving it ends the tutorial.
    engine::Preferences& prefs = runtime().preferences();
    // endTutorial sets this number to 1. If it left "isDeckTutorial" at "false", the tutorial is
    // closed here when the view goes away.
    if (prefs.getInt("DeckshowInMainMenu") == 1) prefs.setString("isDeckTutorial", "true");
}

void DeckView::update() {
    engine::Preferences& prefs = runtime().preferences();
    // The Back key closes the canvas only while it is really visible, "IsSpinner" is 2 and the
    // tutorial is not running, so a player cannot back out in the middle of a tutorial step.
    if (runtime().input().getKeyUp(engine::Key::Back) && DeckCanvas && DeckCanvas->activeInHierarchy() &&
        prefs.getInt("IsSpinner") == 2 && prefs.getString("isDeckTutorial") != "false") {
        OnDeckCanvasClose();
    }
}

void DeckView::OnShow(bool show) {
    common::UIView::OnShow(show);
    // Hiding the screen also clears the tutorial shades, so they do not lie over the editor when
    // it is next shown.
    if (!show) hideTutorialOverlay();
}

void DeckView::UpdateCoins(int coins) { setText(CoinsValueText, common::ResourceProvide::ConvertNumber(coins)); }

// Does a small piece of loading per call and returns true while the caller should call again. It
// goes through the shared tile art first, then the list layouts, then the art of one card at a
// time; the two counters remember how far it got.
bool DeckView::warmUp() {
    if (DeckCardView::preloadArt(artWarmed_)) {
        ++artWarmed_;
        return true;
    }
    bool more = false;
    // The loop does not stop at the first layout with work left, so the layouts all get a step in
    // the same call.
    for (auto& source : lists) {
        if (source.layout != nullptr && source.layout->warmUp()) more = true;
    }
    if (more) return true;
    if (!cardCache) return false;
    const gamemodels::CardList& owned = cardCache->TotalCards();
    const gamemodels::CardList& locked = cardCache->LockedCards();
    if (owned.empty() && locked.empty()) return true;  // not signed in yet
    // Owned and locked cards are numbered as one sequence. With 3 owned and 2 locked cards, step 2
    // is the last owned card, step 3 is locked[0], and step 5 ends the warm-up with false. A null
    // entry still uses up its step.
    const std::size_t at = cardsWarmed_++;
    if (at >= owned.size() + locked.size()) return false;
    const gamemodels::CardPtr& card = at < owned.size() ? owned[at] : locked[at - owned.size()];
    if (card) DeckCardView::preloadArt(*card);
    return true;
}

void DeckView::reloadAll() {
    for (auto& source : lists) source.reload();
}

// The panel is picked by the numeric value of DeckList, so the order of the panels array must
// match the order of that enum.
void DeckView::showPanel(DeckList which, bool show) { setActive(panels[static_cast<std::size_t>(which)], show); }

// Rebuilds the editor's lists from the cache. Owned cards are gathered once per name, the active
// deck takes its cards from that set, and what is left over becomes the unlocked lists. With
// batting cards A, B and C owned and A in the deck, DeckBat gets A and UnlockedBat gets B and C.
void DeckView::InitiaizeDeck(const std::vector<gamemodels::PlayerDeck>& decks, const gamemodels::CardList& owned,
                             const gamemodels::CardList& locked) {
    // Every list starts empty: a rebuild after any kind of hide shows each card once.
    for (auto& source : lists) {
        source.cards.clear();
        source.replaceOffer = false;
    }
    allCardsViewList.clear();
    lastDeckItems.clear();
    deckAllRounders.clear();
    replaceObjectList.clear();
    OldObjectList.clear();

    // Finds the owned card object for a name. Deck entries are replaced by this object so that
    // deck and unlocked lists share the same pointers, which the change check before saving relies
    // on.
    auto kept = [this](const std::string& name) -> gamemodels::CardPtr {
        for (const auto& card : allCardsViewList) {
            if (card->Name == name) return card;
        }
        return nullptr;
    };
    for (const auto& card : owned) {
        // When a name occurs twice among the owned cards, the first one is kept.
        if (card && !kept(card->Name)) allCardsViewList.push_back(card);
    }

    std::vector<std::string> inDeck;
    if (const auto active = std::find_if(decks.begin(), decks.end(), [](const auto& d) { return d.IsActive(); });
        active != decks.end()) {
        activeDeckIndex = active->DeckName();
        for (const auto& deckCard : active->DeckCards()) {
            if (!deckCard) continue;
            const gamemodels::CardPtr card = kept(deckCard->Name);
            if (!card) continue;  // a deck card the player does not own
            // All-rounders have no list of their own, so their names are set aside in
            // deckAllRounders and added back when the deck is saved. Without this a save would
            // drop them from the deck.
            if (card->CardType == common::CardType::ALLROUNDER) {
                if (std::find(deckAllRounders.begin(), deckAllRounders.end(), card->Name) == deckAllRounders.end()) {
                    deckAllRounders.push_back(card->Name);
                    inDeck.push_back(card->Name);
                }
                continue;
            }
            DeckCardListSource& side = list(card->CardType == common::CardType::BATTING ? DeckList::DeckBat : DeckList::DeckBowl);
            // A name repeated in the saved deck is placed once, which keeps lookups by name
            // unambiguous.
            if (side.find(card->Name)) continue;
            side.cards.push_back(card);
            inDeck.push_back(card->Name);
        }
        for (DeckList side : {DeckList::DeckBat, DeckList::DeckBowl}) {
            // Snapshot of the deck as it was loaded, batting side first.
            // CheckForUpdatesBeforeClosing compares the edited lists against it.
            for (const auto& card : list(side).cards) lastDeckItems.push_back(card);
        }
    } else {
        logging::warn("deck editor: no deck is marked active; only the card lists are shown");
    }

    for (const auto& card : allCardsViewList) {
        // Cards already in the deck are left out, so a card is not offered as a replacement for
        // itself.
        if (std::find(inDeck.begin(), inDeck.end(), card->Name) != inDeck.end()) continue;
        if (card->CardType == common::CardType::BATTING) list(DeckList::UnlockedBat).cards.push_back(card);
        else if (card->CardType == common::CardType::BOWLING) list(DeckList::UnlockedBowl).cards.push_back(card);
    }
    for (const auto& card : locked) {
        if (!card) continue;
        if (card->CardType == common::CardType::BATTING) list(DeckList::LockedBat).cards.push_back(card);
        else if (card->CardType == common::CardType::BOWLING) list(DeckList::LockedBowl).cards.push_back(card);
    }
    reloadAll();

    // Opens the batting tab through its normal handler, which also settles the toggles, the tab
    // images and the panels on a known state.
    OnBatToggleClicked();
    setActive(UnlockCardsEnableImage, true);

    // The deck tutorial starts for a player who has not finished it.
    engine::Preferences& prefs = runtime().preferences();
    // The tutorial needs the key to be present and equal to "false"; a player with no such key
    // gets the plain editor.
    if (prefs.hasKey("isDeckTutorial") && prefs.getString("isDeckTutorial") == "false") {
        setActive(tutorialDefaultShadeImage, true);
        setText(m_tutorialDescriptionText, "Click on any one of the above cards ");
        if (m_tutorialDescriptionText && m_tutorialDescriptionText->gameObject().parent()) {
            m_tutorialDescriptionText->gameObject().parent()->setActive(true);
        }
        setActive(shadeBackGroundImage, true);
        setActive(shadeUnlockBattingCardPanel, true);
        prefs.setString("isCardInfoTutorial", "false");
    }
}

// --- tabs and decks ---------------------------------------------------------------------------

void DeckView::OnBatToggleClicked() {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_batting_tab", "username", userName);
    common::AudioManager::PlaySound("ButtonClick");
    // Resets the bowling side, which is the one being left; the argument is true for batting and
    // false for bowling.
    resetSide(false);
    // The chosen tab's button is locked and the other one released, so pressing the open tab again
    // does nothing.
    if (batToggle) batToggle->setInteractable(false);
    if (bowlToggle) bowlToggle->setInteractable(true);
    batSelected = true;
    bowlSelected = false;
    showPanel(DeckList::DeckBat, true);
    showPanel(DeckList::DeckBowl, false);
    setActive(bowlingingsCardsEnableImage, false);
    setActive(battingsCardsEnableImage, true);
    // The lower panels are all hidden first and one is shown at the end, so just one lower panel
    // stays visible whichever tab was open before. Switching sides comes back to the unlocked
    // cards.
    for (DeckList lower : {DeckList::UnlockedBat, DeckList::UnlockedBowl, DeckList::LockedBat, DeckList::LockedBowl}) {
        showPanel(lower, false);
    }
    setActive(UnlockCardsEnableImage, true);
    setActive(lockCardsEnableImage, false);
    showPanel(DeckList::UnlockedBat, true);
}

void DeckView::OnBowlToggleClicked() {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_bowling_tab", "username", userName);
    common::AudioManager::PlaySound("ButtonClick");
    // Mirror of the batting handler: here the batting side is the one left behind and reset.
    resetSide(true);
    if (bowlToggle) bowlToggle->setInteractable(false);
    if (batToggle) batToggle->setInteractable(true);
    batSelected = false;
    bowlSelected = true;
    showPanel(DeckList::DeckBowl, true);
    showPanel(DeckList::DeckBat, false);
    setActive(battingsCardsEnableImage, false);
    setActive(bowlingingsCardsEnableImage, true);
    for (DeckList lower : {DeckList::UnlockedBat, DeckList::UnlockedBowl, DeckList::LockedBat, DeckList::LockedBowl}) {
        showPanel(lower, false);
    }
    setActive(UnlockCardsEnableImage, true);
    setActive(lockCardsEnableImage, false);
    showPanel(DeckList::UnlockedBowl, true);
}

// Switches the lower half between unlocked and locked cards while the side stays as it is. It
// relies on batSelected, which the two side handlers keep up to date.
void DeckView::lowerTab(bool unlocked) {
    common::AudioManager::PlaySound("ButtonClick");
    setActive(UnlockCardsEnableImage, unlocked);
    setActive(lockCardsEnableImage, !unlocked);
    for (DeckList lower : {DeckList::UnlockedBat, DeckList::UnlockedBowl, DeckList::LockedBat, DeckList::LockedBowl}) {
        showPanel(lower, false);
    }
    // The current side is reset before its panel appears, so buttons opened on a tile in the
    // previous panel do not linger.
    resetSide(batSelected);
    if (unlocked) showPanel(batSelected ? DeckList::UnlockedBat : DeckList::UnlockedBowl, true);
    else showPanel(batSelected ? DeckList::LockedBat : DeckList::LockedBowl, true);
}

void DeckView::selectDeck(const std::string& name) {
    // Only the active deck is built: a button naming another deck leaves the editor on it.
    if (name != activeDeckIndex) logging::info("deck editor: deck '" + name + "' is not built; '" + activeDeckIndex + "' stays");
}

// --- tile actions -----------------------------------------------------------------------------

void DeckView::sideActions(bool batting, bool replace, bool use, bool unlock, int useButton, int bgVIew, int locked) {
    DeckCardListSource& deckList = list(batting ? DeckList::DeckBat : DeckList::DeckBowl);
    // Stored as well as applied, so tiles the layout fills after this call follow the same offer.
    deckList.replaceOffer = replace;
    for (DeckCardView* tile : deckList.tiles()) {
        for (std::size_t position : {ActionBackdrop, Info, Replace}) tile->showPart(position, replace);
        // This pass comes after the first one and wins over it: with bgVIew at 1, Info and Replace
        // end up hidden even if replace is true.
        if (bgVIew == 1) {
            for (std::size_t position : {InfoBackdrop, Info, Use, Replace}) tile->showPart(position, false);
        }
    }
    if (useButton == 1) {
        for (DeckCardView* tile : list(batting ? DeckList::UnlockedBat : DeckList::UnlockedBowl).tiles()) {
            for (std::size_t position : {ActionBackdrop, Info, Use}) tile->showPart(position, use);
            if (bgVIew == 1) {
                for (std::size_t position : {InfoBackdrop, Info, Use, Replace}) tile->showPart(position, false);
            }
        }
    }
    if (locked == 1) {
        for (DeckCardView* tile : list(batting ? DeckList::LockedBat : DeckList::LockedBowl).tiles()) {
            for (std::size_t position : {ActionBackdrop, Unlock}) tile->showPart(position, unlock);
        }
    }
}

void DeckView::ShowBattingUseReplaceButtons(bool replace, bool use, bool unlock, int useButton, int bgVIew, int locked) {
    sideActions(true, replace, use, unlock, useButton, bgVIew, locked);
}

void DeckView::ShowBowlingUseReplaceButtons(bool replace, bool use, bool unlock, int useButton, int bgVIew, int locked) {
    sideActions(false, replace, use, unlock, useButton, bgVIew, locked);
}

void DeckView::ShowReplaceButtonForDeckPanel(const std::string& type) {
    // Offers Replace on the deck tiles alone; the last three zeros keep the unlocked and locked
    // tiles untouched.
    sideActions(isBatter(type), true, false, false, 0, 0, 0);
}

// Clears the action parts of the deck tiles on both sides, whatever text is passed in. The
// remembered offer is dropped too, or tiles filled later would show Replace again.
void DeckView::DisableCardInfoIconView(const std::string&) {
    for (DeckList side : {DeckList::DeckBat, DeckList::DeckBowl}) {
        list(side).replaceOffer = false;
        for (DeckCardView* tile : list(side).tiles()) {
            for (std::size_t position : {InfoBackdrop, ActionBackdrop, Info, Use, Replace, Unlock}) tile->showPart(position, false);
        }
    }
}

void DeckView::DisableUseVIew(const std::string& type) {
    for (DeckCardView* tile : list(isBatter(type) ? DeckList::UnlockedBat : DeckList::UnlockedBowl).tiles()) {
        for (std::size_t position : {ActionBackdrop, Info, Use, Unlock}) tile->showPart(position, false);
    }
}

void DeckView::DisableDeckView(const std::string& type) {
    // Unknown text is refused here, because isBatter would otherwise take it for the bowling side.
    if (type != kBatter && type != kBowler) return;
    DeckCardListSource& deckList = list(isBatter(type) ? DeckList::DeckBat : DeckList::DeckBowl);
    deckList.replaceOffer = false;
    for (DeckCardView* tile : deckList.tiles()) {
        for (std::size_t position : {InfoBackdrop, ActionBackdrop, Info, Replace}) tile->showPart(position, false);
    }
}

void DeckView::ShowDisbaleLockedView() {
    for (DeckList side : {DeckList::LockedBat, DeckList::LockedBowl}) {
        for (DeckCardView* tile : list(side).tiles()) {
            for (std::size_t position : {ActionBackdrop, Unlock}) tile->showPart(position, false);
        }
    }
}

void DeckView::OnBackGroundClicked() {
    common::AudioManager::PlaySound("ButtonClick");
    resetSide(true);
    resetSide(false);
}

// --- card details and unlock ------------------------------------------------------------------

void DeckView::ShowCardDetailsView(const gamemodels::CardInfo& info, const Card& card, const std::string& levelName) {
    if (CardDetailsView* details = deckCardIView.get()) {
        // The popup gets its link back to this view before it is filled.
        details->deckView = this;
        details->InitializeCard(info, card, levelName);
    }
    // The loading spinner goes away even when the popup no longer exists, so the screen is not
    // left waiting.
    setActive(SpinLoader, false);
}

// Handles the answer to an unlock request. A "Response" of "success" starts the move to the
// unlocked list; a missing field or other text counts as a refusal, which hides the tile's unlock
// button and shows the message in red.
void DeckView::OnUnLockedCardView(TileObject tile, const Card& card, const backend::Document& answer) {
    nameObject = tile;
    const std::string message = answer.getString("Message").value_or("");
    if (answer.getString("Response").value_or("") == "success") {
        if (popUpText) popUpText->setColor(engine::Color::green());
        gamemodels::CardPtr unlocked;
        for (DeckList side : {DeckList::LockedBat, DeckList::LockedBowl}) {
            // The signal carries a copy of the card, so the shared object is looked up by name in
            // the locked lists; that is the one that has to move and be updated.
            if (const auto at = list(side).find(card.Name)) unlocked = list(side).cards[*at];
        }
        if (!unlocked) {
            logging::warn("deck editor: unlocked card '" + card.Name + "' is not in a locked list");
            return;
        }
        std::string levelName;
        // The level name is optional in the answer. If it stays empty, unlockResult keeps the
        // card's present level.
        if (const auto details = answer.getDocument("cardDetails")) levelName = details->getString("levelName").value_or("");
        startRoutine(unlockResult(tile, unlocked, levelName, message));
        return;
    }
    if (popUpText) popUpText->setColor(engine::Color::red());
    if (DeckCardView* view = tileView(tile)) {
        view->showPart(Unlock, false);
        view->showPart(ActionBackdrop, false);
    }
    showMessage(message, engine::Color::red());
}

// Moves the card after 2.5 seconds, shows the popup 0.2 seconds later and hides it after 2 more,
// about 4.7 seconds in total. The arguments are taken by value because the routine goes on after
// its caller has returned, when references could be dangling.
engine::Routine DeckView::unlockResult(TileObject tile, gamemodels::CardPtr card, std::string levelName, std::string message) {
    co_await engine::seconds(kUnlockMoveSeconds);
    const bool batting = card->CardType == common::CardType::BATTING;
    DeckCardListSource& from = list(batting ? DeckList::LockedBat : DeckList::LockedBowl);
    DeckCardListSource& to = list(batting ? DeckList::UnlockedBat : DeckList::UnlockedBowl);
    // The position is looked up after the wait, not before it, since the lists can change in the
    // meantime. If a rebuild already removed the card, nothing is erased.
    if (const auto at = from.find(card->Name)) from.cards.erase(from.cards.begin() + static_cast<std::ptrdiff_t>(*at));
    if (!levelName.empty()) card->LevelName = levelName;
    card->Cost = 0;
    // A rebuild during the wait may already have placed the card among the unlocked ones. It is
    // then neither added again nor announced through the signal.
    const bool added = !to.find(card->Name).has_value();
    if (added) to.cards.push_back(card);
    from.reload();
    to.reload();
    if (added) addedunlockedCardSignal.dispatch(card);
    (void)tile;
    setText(popUpText, message);
    co_await engine::seconds(kUnlockMessageDelay);
    setActive(PopUp, true);
    co_await engine::seconds(kMessageSeconds);
    setText(popUpText, " ");
    setActive(PopUp, false);
}

void DeckView::showMessage(const std::string& text, engine::Color colour) {
    // The message is dropped if the view is inactive or disabled, as no routine is started then.
    if (isActiveAndEnabled()) startRoutine(messageRoutine(text, colour, 0.f));
}

// Text and colour are held by value for the life of the routine. With a delay of 0 the popup
// appears without a wait beforehand.
engine::Routine DeckView::messageRoutine(std::string text, engine::Color colour, float delay) {
    if (delay > 0.f) co_await engine::seconds(delay);
    if (popUpText) popUpText->setColor(colour);
    setText(popUpText, text);
    setActive(PopUp, true);
    co_await engine::seconds(kMessageSeconds);
    setText(popUpText, " ");
    setActive(PopUp, false);
}

// --- exchange, save and discard ---------------------------------------------------------------

void DeckView::UpdateDeckItem(TileObject entering, TileObject leaving, const std::string& type) {
    // Both cards are read before anything moves. A non-null result also proves that the tile
    // exists, which the dereferences in the flight loop below depend on.
    const gamemodels::CardPtr in = cardOf(entering);
    const gamemodels::CardPtr out = cardOf(leaving);
    if (!in || !out) {
        logging::warn("deck editor: an exchange lost one of its tiles; nothing exchanged");
        return;
    }
    Old = leaving;
    New = entering;
    DeckCardView* enteringView = tileView(entering);
    if (enteringView != nullptr && enteringView->selectText) enteringView->selectText->setText("SELECT");
    if (isActiveAndEnabled()) startRoutine(highlightRoutine(entering));
    resetSide(isBatter(type));

    // The two tiles fly past each other while their places are exchanged.
    for (const auto& [from, to] : {std::pair{leaving, entering}, std::pair{entering, leaving}}) {
        engine::GameObject& host = engine::GameObject::create("Temp");
        host.addComponent<StandaloneDrag::AnimateCoins>().startSwapAnimation(*from, *to, 1, *from, "DeckCanvasOld", 1);
    }
    for (const TileObject& tile : {entering, leaving}) {
        if (DeckCardView* view = tileView(tile)) {
            view->showPart(EffectA, true);
            view->showPart(EffectB, true);
        }
    }
    if (isActiveAndEnabled()) startRoutine(swapRoutine(entering, leaving));
    // The entering card's type decides which deck list is edited.
    SwapItem(in->CardType == common::CardType::BATTING ? DeckList::DeckBat : DeckList::DeckBowl, in, out);
}

engine::Routine DeckView::highlightRoutine(TileObject tile) {
    if (DeckCardView* view = tileView(tile)) view->showPart(Highlight, true);
    co_await engine::seconds(kHighlightSeconds);
    // The tile is looked up again because it may have been destroyed during the three seconds.
    if (DeckCardView* view = tileView(tile)) view->showPart(Highlight, false);
}

engine::Routine DeckView::swapRoutine(TileObject entering, TileObject leaving) {
    co_await engine::seconds(kSwapSeconds);
    // Only now do the tiles pick up the exchanged cards. The effects are switched off after the
    // reload, again through a fresh lookup of each tile.
    reloadAll();
    for (const TileObject& tile : {entering, leaving}) {
        if (DeckCardView* view = tileView(tile)) {
            view->showPart(EffectA, false);
            view->showPart(EffectB, false);
        }
    }
}

// Puts the entering card into the leaving card's slot and the leaving card into the freed unlocked
// slot. With deck [A, B] and unlocked [C, D], entering C for B gives [A, C] and [B, D]. Returns
// true only if the leaving card was found in the deck.
bool DeckView::SwapItem(DeckList deckList, const gamemodels::CardPtr& entering, const gamemodels::CardPtr& leaving) {
    DeckCardListSource& deck = list(deckList);
    const auto at = deck.find(leaving->Name);
    if (at) {
        deck.cards[*at] = entering;
        // The leaving card takes the entering card's place among the unlocked cards.
        const bool batting = entering->CardType == common::CardType::BATTING;
        DeckCardListSource& unlocked = list(batting ? DeckList::UnlockedBat : DeckList::UnlockedBowl);
        if (const auto from = unlocked.find(entering->Name)) {
            // If the leaving card is already among the unlocked ones, the entering card is just
            // removed, since taking over its slot would list the leaving card twice.
            if (!unlocked.find(leaving->Name)) unlocked.cards[*from] = leaving;
            else unlocked.cards.erase(unlocked.cards.begin() + static_cast<std::ptrdiff_t>(*from));
        } else if (!unlocked.find(leaving->Name)) {
            unlocked.cards.push_back(leaving);
        }
        deckUpdated = true;
    }
    // A failed exchange still counts as pending work if an earlier one succeeded, so the continue
    // button stays enabled in that case.
    if (at || deckUpdated) {
        if (continuebtn) continuebtn->setInteractable(true);
        if (at) {
            // The two lists are a paired undo record: the same index in both belongs to one
            // exchange, so they must grow and be cleared together.
            replaceObjectList.push_back(entering);
            OldObjectList.push_back(leaving);
        }
        // -1 marks exchanges that can still be rolled back and is what OnClosingClicked tests for;
        // 0 means there is nothing to undo.
        IsDeckUpdate = -1;
        return at.has_value();
    }
    IsDeckUpdate = 0;
    if (continuebtn) continuebtn->setInteractable(false);
    return false;
}

// Sends the edited deck out for saving if it differs from the loaded one. Without a successful
// exchange it stops early, sending nothing and showing no message.
void DeckView::CheckForUpdatesBeforeClosing() {
    if (!deckUpdated) {
        IsDeckUpdate = 0;
        return;
    }
    // Tiles are compared, not names: another tile of the same card is a change.
    bool changed = false;
    for (DeckList side : {DeckList::DeckBat, DeckList::DeckBowl}) {
        for (const auto& card : list(side).cards) {
            // One card missing from the snapshot is enough to call the deck changed, and slot
            // order does not matter. Exchanging B for C and then C for B brings back the same
            // pointers, so the player is told that the deck is the same.
            if (std::find(lastDeckItems.begin(), lastDeckItems.end(), card) == lastDeckItems.end()) changed = true;
        }
    }
    if (changed) {
        std::vector<std::string> names;
        gamemodels::CardList cards;
        for (DeckList side : {DeckList::DeckBat, DeckList::DeckBowl}) {
            for (const auto& card : list(side).cards) {
                // Names and cards are filled in step, so the same index in both refers to the same
                // card, and a repeated name is sent once.
                if (std::find(names.begin(), names.end(), card->Name) != names.end()) continue;
                names.push_back(card->Name);
                cards.push_back(card);
            }
        }
        // All-rounders are shown in no list but stay in the deck.
        for (const auto& name : deckAllRounders) {
            if (std::find(names.begin(), names.end(), name) != names.end()) continue;
            for (const auto& card : allCardsViewList) {
                if (card->Name == name) {
                    names.push_back(name);
                    cards.push_back(card);
                }
            }
        }
        // The view does not talk to the backend itself; it hands over the deck name, the card
        // names and the cards, and listeners of the signal take it from there.
        updateDeckSignal.dispatch(activeDeckIndex, names, cards);
    } else {
        if (continuebtn) continuebtn->setInteractable(false);
        showMessage("This is same as last deck you saved", engine::Color::red());
    }
    IsDeckUpdate = -1;
}

void DeckView::OncontinueClick() {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_update_deck", "username", userName);
    common::AudioManager::PlaySound("ButtonClick");
    // The save check runs before the tutorial is closed.
    CheckForUpdatesBeforeClosing();
    endTutorial();
}

void DeckView::OnClosingClicked() {
    common::AudioManager::PlaySound("ButtonClick");
    // Take deck [A] and unlocked [C, D]: entering C, then D, gives [D] and [A, C]. Undoing D first
    // restores [C] and [A, D], and undoing C then restores [A] and [C, D]. From the front, the
    // first step would not find C in the deck.
    if (IsDeckUpdate == -1) {
        // The latest exchange is undone first, so a chain of exchanges comes back as it was.
        for (std::size_t i = replaceObjectList.size(); i-- > 0;) {
            const gamemodels::CardPtr& entered = replaceObjectList[i];
            const gamemodels::CardPtr& left = OldObjectList[i];
            const bool batting = entered->CardType == common::CardType::BATTING;
            DeckCardListSource& deck = list(batting ? DeckList::DeckBat : DeckList::DeckBowl);
            DeckCardListSource& unlocked = list(batting ? DeckList::UnlockedBat : DeckList::UnlockedBowl);
            // Cards are put back into the slots they came from, so the order of both lists is
            // restored as well.
            if (const auto at = deck.find(entered->Name)) deck.cards[*at] = left;
            if (const auto at = unlocked.find(left->Name)) unlocked.cards[*at] = entered;
            if (continuebtn) continuebtn->setInteractable(false);
        }
        IsDeckUpdate = 0;
        replaceObjectList.clear();
        OldObjectList.clear();
        // One reload after the loop is enough, because the steps above change only the card lists
        // and not the tiles.
        reloadAll();
    }
    resetSide(true);
    resetSide(false);
}

void DeckView::OpenMainMenuFromDeck() {
    common::AudioManager::PlaySound("ButtonClick");
    replaceObjectList.clear();
    OldObjectList.clear();
    if (continuebtn) continuebtn->setInteractable(false);
    // The buttons are hidden while the lists still hold their cards. Once the lists are emptied,
    // tiles() no longer returns those cells and this call would reach nothing.
    ShowBattingUseReplaceButtons(false, false, false, 1, 1, 1);
    ShowBowlingUseReplaceButtons(false, false, false, 1, 1, 1);
    destroyAllContainers();
    setActive(DeckCanvas, false);
}

// Empties the lists and their tiles. The reload has to follow the clear so that the layout sees a
// count of zero, and the dropped offer keeps Replace from showing on the next build. InitiaizeDeck
// must run before the editor has cards again.
void DeckView::destroyAllContainers() {
    for (auto& source : lists) {
        source.cards.clear();
        source.replaceOffer = false;
        source.reload();
    }
}

void DeckView::OnDeckCanvasClose() {
    common::AudioManager::PlaySound("ButtonClick");
    setActive(DeckCanvas, false);
    destroyAllContainers();
}

void DeckView::OnOkButtonClicked() {
    // The signal is tested first, so the button does nothing when no signal was supplied.
    if (auto signal = loadSceneAsyncRequestSignal) signal->dispatch("_LoginScene", true);
}

void DeckView::OnAutoselectBtnClick() {
    if (isActiveAndEnabled()) startRoutine(autoSelectRoutine());
}

engine::Routine DeckView::autoSelectRoutine() {
    engine::GameObject* popup = autoSelectpopup.get();
    // With no popup object there is nothing to time, so the routine ends before its first wait.
    if (popup == nullptr) co_return;
    popup->setActive(true);
    popup->transform().setLocalScale({0.f, 0.f, 0.f});
    popup->transform().setLocalScale({1.f, 1.f, 1.f});
    co_await engine::seconds(4.25f);
    // The raw pointer from before the wait is not reused; the popup is looked up again in case it
    // was destroyed during the 4.25 seconds.
    if (engine::GameObject* still = autoSelectpopup.get()) {
        still->transform().setLocalScale({0.f, 0.f, 0.f});
        still->setActive(false);
    }
}

// --- tutorial ---------------------------------------------------------------------------------

void DeckView::hideTutorialOverlay() {
    if (m_tutorialDescriptionText && m_tutorialDescriptionText->gameObject().parent()) {
        m_tutorialDescriptionText->gameObject().parent()->setActive(false);
    }
    for (const auto* shade : {&shadeBackGroundImage, &shadeUnlockBattingCardPanel, &shadeBattingCardPanel,
                              &upPanelDisabledForReplace, &tutorialDefaultShadeImage, &shadeBackGroundForContinue}) {
        setActive(*shade, false);
    }
    setActive(tutorialSkipBtn, false);
}

// Moves the overlay to the given tutorial step by changing the text and choosing which areas are
// shaded. Two text panels are used: one for picking a card, and the update panel for the replace
// and save steps. Steps not listed leave the overlay unchanged.
void DeckView::showTutorialDescription(Tutorial step) {
    // The text sits inside a panel, so it is the parent object that is shown, hidden and moved.
    engine::GameObject* description =
        m_tutorialDescriptionText ? m_tutorialDescriptionText->gameObject().parent() : nullptr;
    engine::GameObject* update = updateDeckTutorialText ? updateDeckTutorialText->gameObject().parent() : nullptr;
    const engine::Vec3 own = transform().localPosition();
    switch (step) {
    case Tutorial::DeckCardClick: setText(m_tutorialDescriptionText, "Click on info button above"); break;
    case Tutorial::CardInfo:
        if (description) description->setActive(false);
        setActive(shadeBackGroundImage, false);
        setActive(shadeUnlockBattingCardPanel, false);
        break;
    case Tutorial::UnlockCardClick: setText(m_tutorialDescriptionText, "Click on select button to replace!"); break;
    case Tutorial::CardSelect:
        setActive(shadeUnlockBattingCardPanel, true);
        if (description) {
            description->transform().setLocalPosition({own.x, -196.6f, own.z});
            description->setActive(false);
        }
        setActive(shadeBattingCardPanel, false);
        setActive(shadeBackGroundImage, false);
        setActive(upPanelDisabledForReplace, true);
        setText(updateDeckTutorialText, "Click on replace button with which you want to replace!");
        if (update) update->setActive(true);
        // The template's card button is locked for the replace step. The CardReplace step releases
        // it again, and endTutorial does so if the player skips in between.
        if (deckCardViewTemplate && deckCardViewTemplate->cardClickButton) deckCardViewTemplate->cardClickButton->setInteractable(false);
        setActive(tutorialSkipBtn, true);
        break;
    case Tutorial::CardReplace:
        setActive(upPanelDisabledForReplace, false);
        setActive(shadeUnlockBattingCardPanel, false);
        setActive(tutorialDefaultShadeImage, false);
        setText(updateDeckTutorialText, "To save the deck, Click on continue below!");
        if (deckCardViewTemplate && deckCardViewTemplate->cardClickButton) deckCardViewTemplate->cardClickButton->setInteractable(true);
        setActive(shadeBackGroundForContinue, true);
        setActive(tutorialSkipBtn, false);
        break;
    default: break;
    }
}

// Sets up the second part of the tutorial, where a card is chosen from the unlocked tab. It moves
// the description panel up to a height of 300, while x and z follow this view's own position.
void DeckView::enableUpdateDeckTutorialView() {
    if (m_tutorialDescriptionText && m_tutorialDescriptionText->gameObject().parent()) {
        engine::GameObject* description = m_tutorialDescriptionText->gameObject().parent();
        description->setActive(true);
        const engine::Vec3 own = transform().localPosition();
        description->transform().setLocalPosition({own.x, 300.f, own.z});
    }
    setText(m_tutorialDescriptionText, "Click on any card in unlocked tab");
    setActive(shadeBackGroundImage, true);
    setActive(shadeBattingCardPanel, true);
    setActive(shadeUnlockBattingCardPanel, false);
    // Marks this part as running; endTutorial reads the value to decide whether the whole tutorial
    // can be closed.
    runtime().preferences().setString("isUpdateDeckTutorial", "false");
}

// Ends a running tutorial and does nothing if none is running, so the continue button can call it
// on every press.
void DeckView::endTutorial() {
    engine::Preferences& prefs = runtime().preferences();
    if (prefs.getString("isDeckTutorial") != "false") return;
    // Set before the checks below, so that onDisable can finish the tutorial even when the next
    // condition does not hold.
    prefs.setInt("DeckshowInMainMenu", 1);
    // A part that was not started yet is treated as "false", which makes the condition below true.
    // Only some other stored text leaves "isDeckTutorial" as it is, and the tutorial then ends
    // when the view is disabled.
    if (prefs.getString("isUpdateDeckTutorial").empty()) prefs.setString("isUpdateDeckTutorial", "false");
    if (prefs.getString("isUpdateDeckTutorial") == "false") {
        if (updateDeckTutorialText && updateDeckTutorialText->gameObject().parent()) {
            updateDeckTutorialText->gameObject().parent()->setActive(false);
        }
        setActive(shadeBackGroundForContinue, false);
        prefs.setString("isDeckTutorial", "true");
        prefs.setString("DeckTutorialCompleted", "false");
    }
    // A skip between the select and replace steps must not leave later tiles unclickable.
    if (deckCardViewTemplate && deckCardViewTemplate->cardClickButton) deckCardViewTemplate->cardClickButton->setInteractable(true);
}

void DeckView::onTutorialSkipClicked() {
    common::AudioManager::PlaySound("ButtonClick");
    // Exchanges made so far are submitted first, because the check reads the deck lists that
    // destroyAllContainers empties further down.
    CheckForUpdatesBeforeClosing();
    endTutorial();
    setActive(DeckCanvas, false);
    destroyAllContainers();
    // Announces that the deck canvas is closed after the view has already hidden and emptied
    // itself, so listeners react to a finished state.
    if (uICanvcasTypeSignal) uICanvcasTypeSignal->dispatch(mainmenu::v2::CanvasType::Deck, false);
}

}  // namespace com::tarnwickgames::deck
