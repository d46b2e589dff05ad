#pragma once
// A card on the live match board: shows one card of the player model and hears every gesture of
// its pointer input (on the same object). When a drop slot takes the card it asks for the card
// request through DeployCardSignal; an automatic play offers the card to the slot exactly like a
// double click. The view moves between the hand, the board and the hand's pool (SlotManager).
//
// Its mediator (GamePlayCardMediator) hands it the match context's signal and models when it
// registers; until then a drop is logged and ignored.

#include <memory>
#include <string>

#include "DragAndDropBehaviour/IDroppableCardView.h"
#include "StandalonePointer/IPointerListener.h"
#include "StandalonePointer/StandalonePointerInput.h"
#include "data/IPlayer.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "game/v2/DeployCardSignal.h"
#include "game/v2/IMatchInfo.h"
#include "ioc/SceneView.h"
#include "tween/Tween.h"

namespace com::tarnwickgames::game::v2 {

class GamePlayCardView : public ioc::SceneView,
                         public StandalonePointer::IPointerListener,
                         public DragAndDropBehaviour::IDroppableCardView {
public:
    GamePlayCardView() = default;
    // A clone keeps the widget links (remapped to its own children) but no card, services or marks.
    GamePlayCardView(const GamePlayCardView& other);

    // Widgets set by the build function.
    engine::Ref<engine::Text> m_cardNameText;
    engine::Ref<engine::Text> m_cardTypeText;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Image> m_cardTypeImage;
    engine::Ref<engine::Image> m_cardBGImage;
    engine::Ref<engine::Image> m_shotTypeImage;

    // The card shown; the card request carries it.
    std::string cardName;
    // The level name shown on the card.
    std::string LevelName;
    // The drop in progress was started by the automatic play.
    bool isAutoPlayedCard = false;

    // The match context's services (the mediator sets them; null before registration).
    void setServices(std::shared_ptr<DeployCardSignal> deployCardSignal, std::shared_ptr<data::IPlayer> player,
                     std::shared_ptr<IMatchInfo> matchInfo);

    // Shows `card`. With a restriction the level shown is `levelname` when non-empty, else
    // `maximumCardsLevel` when the card's level exceeds a positive `maximumLevel`, else the card's own.
    // The card is read, not kept.
    void InitializeCard(const data::ICard& card, bool cardRestriction, const std::string& levelname,
                        int maximumLevel, const std::string& maximumCardsLevel);
    // As above; a null card is logged and leaves the view as it was.
    void InitializeCard(const data::CardPtr& card, bool cardRestriction, const std::string& levelname,
                        int maximumLevel, const std::string& maximumCardsLevel);
    // Shows or hides the card object.
    void EnableCard(bool show);
    // Fades the card to `value` opacity over 0.15 s.
    void SetAlpha(float value);
    // Lets the card receive the pointer or not.
    void EnableRayCast(bool enable);
    // Plays the card automatically: offers it to the drop slots like a double click.
    void AutoPlay();
    // A held card snaps back onto its slot.
    void Detach();
    // Ready for reuse: pointer input reset, no card name, no automatic mark.
    void Reset();
    // The pointer input holds (drags) the card.
    bool selected();
    // The engine instance id taken when the view woke.
    int instanceId() const { return m_instanceId; }

    // IDroppableCardView
    StandalonePointer::StandalonePointerInput* input() override;
    engine::RectTransform& cardRect() override;

    // IPointerListener: only onDropSuccess acts.
    void onPointerInitialize() override {}
    void onBeginDrag() override {}
    void onDrag() override {}
    void onEndDrag() override {}
    void onDropSuccess() override;
    void onDropFailed() override {}
    void onMousePress() override {}
    void onMouseLeave() override {}
    void onMouseClick() override {}
    void onMouseDoubleClick() override {}

    void remapReferences(const engine::ReferenceMap& m) override;

protected:
    void awake() override;

private:
    engine::Ref<StandalonePointer::StandalonePointerInput> input_;
    tween::Tween fade_;  // the running opacity fade; a new one replaces it
    std::shared_ptr<DeployCardSignal> deployCardSignal_;
    std::shared_ptr<data::IPlayer> player_;
    std::shared_ptr<IMatchInfo> matchInfo_;
    int m_instanceId = 0;
};

// Builds a card view object named `name` under `parent`: a 150 x 210 card with its name, level,
// art and shot-type widgets, a pointer input and a canvas group.
GamePlayCardView& buildGamePlayCardView(engine::GameObject& parent, const std::string& name);

}  // namespace com::tarnwickgames::game::v2
