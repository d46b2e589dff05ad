#pragma once
// One card tile of the deck editor. The tile learns its role (deck, unlocked or locked list; batting
// or bowling side) from the name of its list panel, three levels above it (tile, list content, list,
// panel). Its face, a double click and its buttons raise the tile's own signals, which its mediator
// relays as the shared deck signals. Tiles are recycled list cells: the editor binds a card to a tile
// with InitializeCard, which also resets what the tile showed before.
//
// Child positions the template keeps: 0 selection highlight, 1 info backdrop, 2 action backdrop,
// 6 level name, 9 lock image, 10 info button, 11 use button (label in its first child), 12 replace
// button, 13 unlock button, 14 and 15 exchange effect layers.

#include <memory>
#include <optional>
#include <string>

#include "CustomLayout/BaseLayoutCell.h"
#include "common/UIView.h"
#include "deck/DeckSignals.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/PointerHandlers.h"
#include "engine/Preferences.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace com::tarnwickgames::deck {

// The tile's place in the editor, read from its panel's name.
enum class TilePanel { PlayerBatting, PlayerBowling, UnlockedBatting, UnlockedBowling, LockedBatting, LockedBowling };

inline constexpr const char* kBatter = "Batter";
inline constexpr const char* kBowler = "Bowler";

// The tile template's child positions.
namespace tilechild {
inline constexpr std::size_t Highlight = 0, InfoBackdrop = 1, ActionBackdrop = 2, LevelName = 6, Lock = 9,
                             Info = 10, Use = 11, Replace = 12, Unlock = 13, EffectA = 14, EffectB = 15;
inline constexpr std::size_t Count = 16;
}  // namespace tilechild

class DeckCardView : public common::UIView, public engine::IPointerClickHandler {
public:
    DeckCardView() = default;
    // A copy (a recycled cell made from the template) points at its own children.
    DeckCardView(const DeckCardView& other);

    // Stores the card (shared with the card cache) and draws the tile, with every action hidden.
    void InitializeCard(gamemodels::CardPtr card);
    // Loads one more of the atlases a tile draws from into the sprite cache, from the `step`th on;
    // false once every one is cached. Lets the editor read them before the frame that first draws tiles.
    static bool preloadArt(std::size_t step);
    // Looks up the single sprites InitializeCard draws for `card`, so that binding a tile to it later
    // finds them known and does not wait for the disk.
    static void preloadArt(const Card& card);
    // The card shown, or nothing before the first InitializeCard.
    const gamemodels::CardPtr& CardInfo() const { return cardInfo; }
    // Applies an upgrade to this tile when it shows that card; true when it did.
    bool UpdateCardView(const Card& card, const std::string& nextLevelName, int nextLevel, const std::string& message);
    // Creates the tile's signals (the mediator calls it first).
    void Initialize() override;
    // The player's type, for the guest rule, and display name, for analytics (set by the mediator).
    void setPlayer(std::string playerType, std::string displayName);

    // The child at a template position, or null.
    engine::GameObject* part(std::size_t position) const;
    void showPart(std::size_t position, bool show) const;
    bool partShown(std::size_t position) const;
    // Hides every action and overlay and relabels the use button "SELECT".
    void resetActions();
    // The tile's panel, read from the panel's name up to any "(".
    std::optional<TilePanel> panel() const;

    // A pointer click on the tile itself: counts clicks toward a double click.
    void onPointerClick(engine::PointerEventData& event) override;
    // The same, at `now` seconds of game time.
    void countClick(double now);

    void OnCardClicked();
    void OnDeckHelpClicked();
    void OnUseButtonClicked();
    void OnReplaceClicked();
    void UnLockedClicked();

    // Scene-set fields.
    engine::Ref<engine::Button> HelpButton, useButton, replaceItButton, cardClickButton, lockedButton, unLockedButton;
    engine::Ref<engine::Text> cardNameText, cardLevelName, selectText, coinsText;
    engine::Ref<engine::Image> BGImage, infoBGImage, cardImage, cardTypeImage, cardBGImage, shotTypeImage,
        Lockedimage, CardSwapImage, unlockCostType;

    std::string unlockedType;  // side of a selected unlocked tile
    int m_clickCount = 0;
    double m_clickTime = 0.0;
    static constexpr double m_clickDelay = 0.3;
    bool m_doubleClicked = false;

    // The tile's own signals, relayed by its mediator.
    struct Signals {
        ioc::Signal<DeckCardView*, DeckCardView*> droppedItemSignal;
        ioc::Signal<Card> helpButtonClickedSignal;
        ioc::Signal<TileObject, std::string> DeckpanelreplacedSignal;
        ioc::Signal<TileObject, std::string> deckOldObjectSignal;
        ioc::Signal<std::string> disableCardInfoViewSignal;
        ioc::Signal<std::string> disableUseViewSignal;
        ioc::Signal<std::string> disableddeckViewSignal;
        ioc::Signal<std::string> disablecarddetailsPopupSignal;
        ioc::Signal<TileObject, Card> internalUnlockedSignal;
        ioc::Signal<> internaldisablelockVIewSignal;
        ioc::Signal<Tutorial> internalTuotrialDescriptionSignal;
    };
    // Null before Initialize.
    Signals* signals() const { return signals_.get(); }

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void drawLevel(const std::string& levelName);
    void tutorialStep(const char* gate, Tutorial step);
    std::optional<std::string> side() const;

    gamemodels::CardPtr cardInfo;
    std::string playerType_;
    std::string displayName_;
    std::unique_ptr<Signals> signals_;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> hooks_;
};

// The recycling list's cell behaviour on a tile's root.
class DeckCardCell : public CustomLayout::BaseLayoutCell {
public:
    DeckCardCell() = default;
    DeckCardCell(const DeckCardCell&) = default;
};

// True when "isDeckTutorial" and `gate` both hold "false" (a key not stored keeps its step shut).
bool tutorialGateOpen(const engine::Preferences& preferences, const char* gate);

}  // namespace com::tarnwickgames::deck
