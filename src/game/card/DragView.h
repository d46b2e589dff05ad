#pragma once
// The pointer-aware base of every card on the first-generation board: a card is dragged from the hand
// onto the player's drop container, or played by a double click. One card at a time can be dragged: a
// potential drag locks every other card of the board until that drag ends. A card that no container
// took goes back to the slot it came from.

#include <memory>
#include <string>

#include "engine/CanvasGroup.h"
#include "engine/PointerHandlers.h"
#include "engine/Ref.h"
#include "engine/Vec3.h"
#include "ioc/SceneView.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::game {
class GamePlayView;
class GamePlayCardView;
}  // namespace com::tarnwickgames::game

namespace com::tarnwickgames::card {

class DragView : public ioc::SceneView,
                 public engine::IInitializePotentialDragHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IPointerClickHandler {
public:
    // The object an automatically placed card moves to while it is still being dragged.
    static constexpr const char* AutoDropZoneName = "BowlingZone";

    DragView() = default;
    // A clone starts with its own signal and looks its collaborators up when it wakes.
    DragView(const DragView& other);

    engine::Ref<engine::GameObject> itemBeginDragged;  // the card while a drag is in progress
    engine::Ref<engine::GameObject> startParent;       // its parent when the drag began
    engine::Ref<engine::GameObject> droppedTransform;  // the container that took it in this drag
    bool isDraggable = false;
    bool isAutoDropped = false;  // the board placed the card itself
    bool isMoving = false;
    bool isCardPlayed = false;
    // Raised when the player's drag ends on a drop container.
    std::shared_ptr<ioc::Signal<>> playerCardSignal;
    engine::Vec3 startPosition{};
    engine::Vec3 beginPosition{};
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<game::GamePlayView> GameplayView;
    engine::Ref<game::GamePlayCardView> ThisCard;
    int m_clickCount = 0;
    int m_clickDelay = 0;  // seconds between the two clicks of a double click, at least
    float m_clickTime = 0.f;
    std::string CardName;  // the name label's text when the view started

    // Whether the card blocks pointer rays (off: drop targets under it hear the pointer).
    void SetRayCast(bool blocks);
    bool IsMoving() const { return isMoving; }
    engine::GameObject* GetSelectedObject() const { return itemBeginDragged.get(); }
    // Sets the draggable flag and the drop target; `played` is not read.
    void SetCardProperties(bool draggable, bool played, engine::GameObject* dropped);

    void onInitializePotentialDrag(engine::PointerEventData& event) override;
    void onBeginDrag(engine::PointerEventData& event) override;
    void onDrag(engine::PointerEventData& event) override;
    void onEndDrag(engine::PointerEventData& event) override;
    void onPointerClick(engine::PointerEventData& event) override;

    void remapReferences(const engine::ReferenceMap& m) override;

protected:
    void awake() override;
    void start() override;

private:
    // Draggable again (true) or locked (false): every board card of another name.
    void setOthersDraggable(bool draggable);
    // The automatically placed card goes to the drop zone; the drag is over.
    void moveToAutoDropZone();
};

}  // namespace com::tarnwickgames::card
