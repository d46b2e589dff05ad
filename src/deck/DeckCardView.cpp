/*
 * Draws a card on a tile and turns clicks on it into signals, choosing the reaction from the
 * tile's panel, which is looked up anew on each click instead of being stored. Initialize has to
 * run before a handler can signal; until then clicks still play sounds and send analytics, but
 * dispatch nothing. InitializeCard binds a card and hides the actions, while onEnable and
 * onDisable hook and unhook the buttons. Which actions are open is kept only in the active state
 * of the child objects, so OnCardClicked reads that state to tell an opening click from a closing
 * one.
 */
#include "deck/DeckCardView.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/AnalyticsFunctions.h"
#include "common/AudioManager.h"
#include "common/CardTileArt.h"
#include "common/ExtensionMethods.h"
#include "common/ResourceProvide.h"
#include "common/ResourceProvider.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::deck {
namespace {

constexpr const char* kGuest = "STORE_GUEST_PLAYER";
constexpr const char* kCoinIcon = "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/coin";
constexpr const char* kCrickCoinIcon = "TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/crickcoin";

// Matches the whole name exactly. Any other name gives nullopt, and OnCardClicked and
// OnReplaceClicked then stop without a signal.
std::optional<TilePanel> panelNamed(const std::string& name) {
    static const std::pair<const char*, TilePanel> panels[] = {
        {"PlayerBattingDeckPanel", TilePanel::PlayerBatting},     {"PlayerBowlingDeckPanel", TilePanel::PlayerBowling},
        {"UnlockedBattingCardsPanel", TilePanel::UnlockedBatting}, {"UnlockedBowlingCardsPanel", TilePanel::UnlockedBowling},
        {"LockedBattingCardsPanel", TilePanel::LockedBatting},     {"LockedBowlingCardsPanel", TilePanel::LockedBowling},
    };
    for (const auto& [panelName, panel] : panels) {
        if (name == panelName) return panel;
    }
    return std::nullopt;
}

// Named once because the preload list and InitializeCard must ask for the same atlas; otherwise
// the preload would not spare the later load.
constexpr const char* kShotTypeAtlas = "UI_Gameplay";
// The card art atlases by level, then the shot-type icons: what InitializeCard draws from.
constexpr std::array<std::string_view, 4> kTileAtlases{"Cards_Common_UnCommon", "Cards_Epic_Rare", "Cards_Legendary",
                                                       kShotTypeAtlas};

// Removes every space, not just those at the ends: "A B C" becomes "ABC". InitializeCard needs
// this form of the card's name for its lookup by level.
std::string withoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

// The flags are stored as text and compared with the exact word "false", so a value such as "0" or
// "False" keeps the gate shut.
bool tutorialGateOpen(const engine::Preferences& preferences, const char* gate) {
    return preferences.hasKey("isDeckTutorial") && preferences.getString("isDeckTutorial") == "false" &&
           preferences.hasKey(gate) && preferences.getString(gate) == "false";
}

// Copies the base and the scene-set references only. Card, player, click state, signals and hooks
// start empty: a copied hook would let this tile remove a listener that belongs to the source
// tile. The references still name the source's widgets until remapReferences has run, and a new
// scene-set field must be added in both places.
DeckCardView::DeckCardView(const DeckCardView& other)
    : common::UIView(other),
      HelpButton(other.HelpButton), useButton(other.useButton), replaceItButton(other.replaceItButton),
      cardClickButton(other.cardClickButton), lockedButton(other.lockedButton), unLockedButton(other.unLockedButton),
      cardNameText(other.cardNameText), cardLevelName(other.cardLevelName), selectText(other.selectText),
      coinsText(other.coinsText), BGImage(other.BGImage), infoBGImage(other.infoBGImage), cardImage(other.cardImage),
      cardTypeImage(other.cardTypeImage), cardBGImage(other.cardBGImage), shotTypeImage(other.shotTypeImage),
      Lockedimage(other.Lockedimage), CardSwapImage(other.CardSwapImage), unlockCostType(other.unlockCostType) {}

// Replaces each copied reference by its counterpart in the map, with the base class's own
// references done first. A field left out of these lists would keep pointing at the source tile's
// widget, so drawing one tile would change another.
void DeckCardView::remapReferences(const engine::ReferenceMap& map) {
    common::UIView::remapReferences(map);
    for (auto* button : {&HelpButton, &useButton, &replaceItButton, &cardClickButton, &lockedButton, &unLockedButton}) {
        *button = map(*button);
    }
    for (auto* text : {&cardNameText, &cardLevelName, &selectText, &coinsText}) *text = map(*text);
    for (auto* image : {&BGImage, &infoBGImage, &cardImage, &cardTypeImage, &cardBGImage, &shotTypeImage, &Lockedimage,
                        &CardSwapImage, &unlockCostType}) {
        *image = map(*image);
    }
}

void DeckCardView::Initialize() {
    // A repeated call keeps the existing signals, so listeners already attached to them stay
    // connected.
    if (!signals_) signals_ = std::make_unique<Signals>();
}

void DeckCardView::setPlayer(std::string playerType, std::string displayName) {
    playerType_ = std::move(playerType);
    displayName_ = std::move(displayName);
}

engine::GameObject* DeckCardView::part(std::size_t position) const {
    // A position past the last child gives null instead of an invalid access, so showPart ignores
    // it and partShown reports it as hidden.
    return position < gameObject().childCount() ? &gameObject().child(position) : nullptr;
}

void DeckCardView::showPart(std::size_t position, bool show) const {
    if (engine::GameObject* child = part(position)) child->setActive(show);
}

bool DeckCardView::partShown(std::size_t position) const {
    engine::GameObject* child = part(position);
    // Asks for the state in the hierarchy, so a part that is switched on under an inactive parent
    // still counts as hidden.
    return child != nullptr && child->activeInHierarchy();
}

void DeckCardView::resetActions() {
    using namespace tilechild;
    // The lock image is not in this list because InitializeCard sets it from the card's cost, and
    // the level name stays visible at all times.
    for (std::size_t position : {Highlight, InfoBackdrop, ActionBackdrop, Info, Use, Replace, Unlock, EffectA, EffectB}) {
        showPart(position, false);
    }
    if (selectText) selectText->setText("SELECT");
    // Clears the click history as well, so that a click on the previous card of a recycled tile
    // cannot pair with one on the new card to make a double click.
    m_clickCount = 0;
    m_clickTime = 0.0;
    m_doubleClicked = false;
}

// Stores the pointer, not a copy, so later changes to the shared card show up here too. The reset
// comes before the null check: a null card still closes the actions, but the texts and pictures
// stay as they were.
void DeckCardView::InitializeCard(gamemodels::CardPtr card) {
    cardInfo = std::move(card);
    resetActions();
    if (!cardInfo) return;
    const Card& c = *cardInfo;
    if (cardNameText) cardNameText->setText(c.DisplayName);
    if (cardImage) cardImage->setSprite(common::ResourceProvider::GetNormalCardSprite(c.IconName));
    if (cardLevelName) cardLevelName->setText(c.LevelName);
    drawLevel(c.LevelName);
    // Works on the same image as the lookup by IconName above and runs after it, so a sprite set
    // here is the one that stays.
    if (cardImage) common::ExtensionMethods::SetSpriteWithLevel(*cardImage, c.LevelName, withoutBlanks(c.Name), "TP_Atlas/");
    if (shotTypeImage) {
        if (c.CardType == common::CardType::BATTING) {
            common::ExtensionMethods::SetSprite(*shotTypeImage, kShotTypeAtlas, "Scoreboard-SPR_BatIcon");
        } else if (c.CardType == common::CardType::BOWLING) {
            common::ExtensionMethods::SetSprite(*shotTypeImage, kShotTypeAtlas, "Scoreboard-SPR_BallIcon");
        }
    }
    for (const auto* image : {&cardImage, &shotTypeImage}) {
        if (*image) common::CardTileArt::showPictureColours(**image);
    }
    // The cost alone decides the lock: a card with cost 0 is open and its info button works, while
    // one with cost 1 or more shows the lock image and has the info button disabled.
    const bool locked = c.Cost >= 1;
    if (Lockedimage) Lockedimage->gameObject().setActive(locked);
    if (HelpButton) HelpButton->setInteractable(!locked);
    // The price stays blank until OnCardClicked opens the unlock button and writes it.
    if (coinsText) coinsText->setText(" ");
}

bool DeckCardView::preloadArt(std::size_t step) {
    // Steps 0 to 3 each load one sheet and return true, and step 4 returns false. The caller
    // therefore learns that it is done only from one call after the last load.
    if (step >= kTileAtlases.size()) return false;
    common::ResourceProvide::AddSpriteSheet(kTileAtlases[step]);
    return true;
}

void DeckCardView::preloadArt(const Card& card) {
    // The results are dropped because only the lookups matter here. They have to use the same keys
    // as InitializeCard and drawLevel, or the later binding would miss them.
    common::ResourceProvider::GetNormalCardSprite(card.IconName);
    common::ResourceProvider::GetCardTypeBG(card.LevelName);
    common::ResourceProvider::GetCardTypeTop(card.LevelName);
}

// Shared by InitializeCard and UpdateCardView, so that a new level redraws just the two images
// that are looked up by level name alone.
void DeckCardView::drawLevel(const std::string& levelName) {
    if (cardBGImage) cardBGImage->setSprite(common::ResourceProvider::GetCardTypeBG(levelName));
    if (cardTypeImage) cardTypeImage->setSprite(common::ResourceProvider::GetCardTypeTop(levelName));
    for (const auto* image : {&cardBGImage, &cardTypeImage}) {
        if (*image) common::CardTileArt::showPictureColours(**image);
    }
}

bool DeckCardView::UpdateCardView(const Card& card, const std::string& nextLevelName, int nextLevel,
                                  const std::string&) {
    // Cards are matched by name, not by pointer. An empty tile or one with another card returns
    // false before anything is changed.
    if (!cardInfo || cardInfo->Name != card.Name) return false;
    if (cardLevelName) cardLevelName->setText(nextLevelName);
    // Writes through the shared pointer, so the card cache and other holders of this card see the
    // new level too.
    cardInfo->LevelName = nextLevelName;
    cardInfo->Level = nextLevel;
    drawLevel(nextLevelName);
    return true;
}

std::optional<TilePanel> DeckCardView::panel() const {
    const engine::GameObject* at = &gameObject();
    // Climbs from the tile to the list content, then the list, then the panel, and stops early if
    // a parent is missing.
    for (int i = 0; i < 3 && at != nullptr; ++i) at = at->parent();
    if (at == nullptr) return std::nullopt;
    std::string name = at->name();
    // Instance names can carry a suffix: "LockedBattingCardsPanel (Clone)" is cut at the bracket,
    // and then the one space left at the end is dropped, so the plain name matches the table.
    if (const auto open = name.find('('); open != std::string::npos) {
        name.erase(open);
        if (!name.empty() && name.back() == ' ') name.pop_back();
    }
    return panelNamed(name);
}

std::optional<std::string> DeckCardView::side() const {
    const auto p = panel();
    if (!p) return std::nullopt;
    switch (*p) {
    case TilePanel::PlayerBatting:
    case TilePanel::UnlockedBatting:
    case TilePanel::LockedBatting: return std::string(kBatter);
    default: return std::string(kBowler);
    }
}

void DeckCardView::tutorialStep(const char* gate, Tutorial step) {
    // The stored flags are read again for each step, so a change to them takes effect with the
    // next click.
    if (signals_ && tutorialGateOpen(runtime().preferences(), gate)) signals_->internalTuotrialDescriptionSignal.dispatch(step);
}

void DeckCardView::onPointerClick(engine::PointerEventData&) { countClick(runtime().time().time()); }

// Clicks at 10.0 and 10.2 seconds make a double click, as 0.2 is below the 0.3 delay. With clicks
// at 10.0 and 10.4 the second one starts a new count from 10.4.
void DeckCardView::countClick(double now) {
    m_doubleClicked = false;
    m_clickCount += 1;
    if (m_clickCount > 2 || now - m_clickTime >= m_clickDelay) {
        m_clickCount = 1;
        m_clickTime = now;
    } else if (m_clickCount == 1) {
        // Reached only in the first 0.3 seconds of game time: a count of 0 goes with a stored time
        // of 0, so any later first click already passes the delay test above.
        m_clickTime = now;
    } else {
        // Cleared before the handlers run, so a third quick click starts a new count instead of
        // forming another double click with the second.
        m_clickCount = 0;
        m_clickTime = 0.0;
        m_doubleClicked = true;
        OnDeckHelpClicked();
        OnCardClicked();
    }
}

// Walks over all tiles in the same list: tiles with other cards get their actions closed, and this
// tile has its own toggled. That keeps at most one tile of a list open. The sound plays even when
// the checks below end the call.
void DeckCardView::OnCardClicked() {
    using namespace tilechild;
    common::AudioManager::PlaySound("ButtonClick");
    const auto p = panel();
    if (!p || !cardInfo || !signals_) return;
    engine::GameObject* container = gameObject().parent();
    for (std::size_t i = 0; container != nullptr && i < container->childCount(); ++i) {
        DeckCardView* other = container->child(i).getComponent<DeckCardView>();
        if (other == nullptr || !other->cardInfo) continue;
        if (other->cardInfo->Name != cardInfo->Name) {
            if (selectText) selectText->setText("SELECT");
            for (std::size_t position : {Use, ActionBackdrop, Replace, Unlock, Info, InfoBackdrop}) other->showPart(position, false);
            continue;
        }
        if (other != this) continue;  // another tile of the same card (not in one list)
        switch (*p) {
        case TilePanel::LockedBatting:
        case TilePanel::LockedBowling:
            // A guest gets neither the unlock button nor the signal; the click has just closed the
            // actions of the other tiles.
            if (playerType_ == kGuest) break;
            // The visible unlock button marks the tile as open, so this click closes it and blanks
            // the price.
            if (partShown(Unlock)) {
                showPart(Unlock, false);
                showPart(ActionBackdrop, false);
                if (coinsText) coinsText->setText(" ");
            } else {
                if (coinsText) coinsText->setText(std::to_string(cardInfo->Cost));
                if (unlockCostType) {
                    // The three coin values share one icon. Any other currency leaves the icon
                    // unchanged.
                    switch (cardInfo->CurrencyType) {
                    case common::RewardType::CrickCoins:
                        unlockCostType->setSprite(common::ResourceProvider::GetResource(kCrickCoinIcon));
                        break;
                    case common::RewardType::Coin:
                    case common::RewardType::coins:
                    case common::RewardType::Coins:
                        unlockCostType->setSprite(common::ResourceProvider::GetResource(kCoinIcon));
                        break;
                    default: break;
                    }
                }
                showPart(Unlock, true);
                showPart(ActionBackdrop, true);
            }
            // Sent on opening and on closing alike, with the side of this list.
            signals_->disableddeckViewSignal.dispatch(*p == TilePanel::LockedBatting ? kBatter : kBowler);
            break;
        case TilePanel::PlayerBatting:
        case TilePanel::PlayerBowling: {
            const std::string deckSide = *p == TilePanel::PlayerBatting ? kBatter : kBowler;
            // A visible replace button also counts as open. A deck tile that was offered for an
            // exchange is therefore closed by a click on it, instead of showing its info button.
            if ((partShown(Info) && partShown(InfoBackdrop)) || partShown(Replace)) {
                for (std::size_t position : {Info, InfoBackdrop, Replace, ActionBackdrop}) showPart(position, false);
                signals_->disableUseViewSignal.dispatch(deckSide);
                signals_->internaldisablelockVIewSignal.dispatch();
            } else {
                showPart(Info, true);
                showPart(InfoBackdrop, true);
                signals_->disableUseViewSignal.dispatch(deckSide);
                signals_->internaldisablelockVIewSignal.dispatch();
                if (*p == TilePanel::PlayerBatting) tutorialStep("isCardInfoTutorial", Tutorial::DeckCardClick);
            }
            break;
        }
        case TilePanel::UnlockedBatting:
        case TilePanel::UnlockedBowling: {
            const std::string unlockedSide = *p == TilePanel::UnlockedBatting ? kBatter : kBowler;
            // Both buttons have to be visible for the tile to count as open. If only one is, the
            // click opens the tile fully.
            if (partShown(Info) && partShown(Use)) {
                showPart(Info, false);
                if (selectText) selectText->setText("SELECT");
                showPart(Use, false);
                showPart(ActionBackdrop, false);
                signals_->disableddeckViewSignal.dispatch(unlockedSide);
            } else {
                // Kept for OnUseButtonClicked, which sends it as the side of the chosen card, so
                // it must be set before the use button can be pressed.
                unlockedType = unlockedSide;
                if (selectText) selectText->setText("SELECT");
                showPart(Use, true);
                showPart(Info, true);
                if (BGImage) BGImage->gameObject().setActive(true);
                signals_->disableCardInfoViewSignal.dispatch(unlockedSide);
            }
            if (*p == TilePanel::UnlockedBatting) tutorialStep("isUpdateDeckTutorial", Tutorial::UnlockCardClick);
            break;
        }
        }
    }
}

void DeckCardView::OnDeckHelpClicked() {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_card_info", "username", displayName_);
    common::AudioManager::PlaySound("ButtonClick");
    // Analytics and sound come before this check, so a press on an empty tile is still counted.
    if (!cardInfo || !signals_) return;
    signals_->helpButtonClickedSignal.dispatch(*cardInfo);
    tutorialStep("isCardInfoTutorial", Tutorial::CardInfo);
}

void DeckCardView::OnUseButtonClicked() {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_use_card", "username", displayName_);
    common::AudioManager::PlaySound("ButtonClick");
    if (!signals_) return;
    if (selectText) selectText->setText("SELECTED");
    // First half of an exchange: names the card that is to enter the deck. The side comes from the
    // last opening click in OnCardClicked.
    signals_->DeckpanelreplacedSignal.dispatch(TileObject(&gameObject()), unlockedType);
    tutorialStep("isUpdateDeckTutorial", Tutorial::CardSelect);
}

void DeckCardView::OnReplaceClicked() {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_replace_card", "username", displayName_);
    common::AudioManager::PlaySound("ButtonClick");
    const auto p = panel();
    if (!p || !signals_) return;
    // Second half of an exchange: names the deck tile that is to give way. In the unlocked and
    // locked lists the button sends nothing, and only the batting side advances the tutorial.
    if (*p == TilePanel::PlayerBatting) {
        signals_->deckOldObjectSignal.dispatch(TileObject(&gameObject()), kBatter);
        tutorialStep("isUpdateDeckTutorial", Tutorial::CardReplace);
    } else if (*p == TilePanel::PlayerBowling) {
        signals_->deckOldObjectSignal.dispatch(TileObject(&gameObject()), kBowler);
    }
}

void DeckCardView::UnLockedClicked() {
    common::AnalyticsFunctions::triggerAnalyticsEventWithMultipleParameters(
        "click_unlock_card", {"username", "cardName"}, {displayName_, cardInfo ? cardInfo->DisplayName : ""});
    common::AudioManager::PlaySound("ButtonClick");
    if (!cardInfo || !signals_) return;
    signals_->internalUnlockedSignal.dispatch(TileObject(&gameObject()), *cardInfo);
}

void DeckCardView::onEnable() {
    common::UIView::onEnable();
    // The card button and the lock button share one handler, which tells the cases apart by panel.
    // Buttons that are not set in the scene are skipped.
    const std::pair<engine::Ref<engine::Button>, void (DeckCardView::*)()> wiring[] = {
        {HelpButton, &DeckCardView::OnDeckHelpClicked},  {cardClickButton, &DeckCardView::OnCardClicked},
        {useButton, &DeckCardView::OnUseButtonClicked},  {replaceItButton, &DeckCardView::OnReplaceClicked},
        {lockedButton, &DeckCardView::OnCardClicked},    {unLockedButton, &DeckCardView::UnLockedClicked},
    };
    for (const auto& [button, handler] : wiring) {
        if (!button) continue;
        // Keeps the button together with the listener's id, since onDisable needs both. The
        // listener captures this tile, so it must be removed before the tile goes away.
        hooks_.emplace_back(button, button->onClick.addListener([this, h = handler] { (this->*h)(); }));
    }
}

void DeckCardView::onDisable() {
    for (auto& [button, id] : hooks_) {
        // The button may be gone before the tile is disabled, hence the check. Clearing the list
        // afterwards keeps the next onEnable from piling up old entries.
        if (button) button->onClick.removeListener(id);
    }
    hooks_.clear();
    common::UIView::onDisable();
}

}  // namespace com::tarnwickgames::deck
