/*
 * Turns pointer events into card plays. A potential drag locks the other cards, the begin lifts
 * the card out of its slot, each move follows the pointer, and the end either reports the play or
 * returns the card. The board can step in by setting isAutoDropped, which diverts the rest of the
 * drag to the drop zone. A double click runs the same steps in one go, with the board's
 * doubleClickCard in the middle.
 */
#include "game/card/DragView.h"

#include "engine/ReferenceMap.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/GamePlayCardView.h"
#include "game/GamePlayView.h"
#include "log/Log.h"

namespace com::tarnwickgames::card {

// Of this class's own fields only the click delay is carried over; drag flags, click count and
// references start from their defaults.
DragView::DragView(const DragView& other)
    : ioc::SceneView(other),
      engine::IInitializePotentialDragHandler(other),
      engine::IBeginDragHandler(other),
      engine::IDragHandler(other),
      engine::IEndDragHandler(other),
      engine::IPointerClickHandler(other),
      m_clickDelay(other.m_clickDelay) {}

void DragView::awake() {
    isDraggable = true;
    playerCardSignal = std::make_shared<ioc::Signal<>>();
    canvasGroup = getComponent<engine::CanvasGroup>();
    ThisCard = getComponent<game::GamePlayCardView>();
    GameplayView = engine::GameObject::findObjectOfType<game::GamePlayView>(true);
    ioc::SceneView::awake();
}

void DragView::start() {
    if (auto* card = ThisCard.get(); card && card->cardNameText) CardName = card->cardNameText->text();
}

void DragView::remapReferences(const engine::ReferenceMap& m) {
    ioc::SceneView::remapReferences(m);
    // Dropped rather than remapped: awake and SetRayCast look these up on the card's own object.
    canvasGroup = nullptr;
    ThisCard = nullptr;
}

void DragView::SetRayCast(bool blocks) {
    if (!canvasGroup) canvasGroup = getComponent<engine::CanvasGroup>();
    if (canvasGroup) canvasGroup->setBlocksRaycasts(blocks);
}

void DragView::SetCardProperties(bool draggable, bool /*played*/, engine::GameObject* dropped) {
    isDraggable = draggable;
    droppedTransform = dropped;
}

void DragView::setOthersDraggable(bool draggable) {
    if (!GameplayView) GameplayView = engine::GameObject::findObjectOfType<game::GamePlayView>(true);
    if (!GameplayView) return;
    // This card is known by its card's name; the label's text (CardName) is a display name.
    const std::string& own = ThisCard && ThisCard->CardInfo() ? ThisCard->CardInfo()->Name : CardName;
    for (const auto& ref : GameplayView->playerCardsList) {
        game::GamePlayCardView* card = ref.get();
        if (!card || card == ThisCard.get() || !card->CardInfo() || card->CardInfo()->Name == own) continue;
        card->isDraggable = draggable;
    }
}

// A locked card gives up the drag and returns before the lock below, so it does not disturb the
// other cards' flags.
void DragView::onInitializePotentialDrag(engine::PointerEventData& event) {
    if (!isDraggable) {
        event.pointerDrag = nullptr;
        return;
    }
    setOthersDraggable(false);
}

void DragView::onBeginDrag(engine::PointerEventData& /*event*/) {
    startPosition = transform().position();
    beginPosition = startPosition;  // world is screen space on the board's canvas
    startParent = gameObject().parent();
    if (isDraggable) {
        itemBeginDragged = &gameObject();
        isAutoDropped = false;
        // Out of the hand slot, so the slot counts as free while the card travels.
        engine::GameObject* above = gameObject().parent();
        // Climbs at most two levels above the slot: for a card in slot, row and board, the new
        // parent is the board. It stops earlier where the hierarchy ends.
        for (int i = 0; i < 2 && above && above->parent(); ++i) above = above->parent();
        if (above) gameObject().setParent(above, true);
        // With rays passing through the dragged card, the container under the pointer can receive
        // the drop.
        SetRayCast(false);
    } else {
        droppedTransform = nullptr;
        isCardPlayed = false;
        itemBeginDragged = nullptr;
        SetRayCast(true);
    }
}

void DragView::moveToAutoDropZone() {
    if (engine::GameObject* zone = engine::GameObject::find(AutoDropZoneName)) {
        transform().setPosition(zone->transform().position());
        gameObject().setParent(zone, true);
    }
    SetRayCast(false);
    droppedTransform = nullptr;
    isCardPlayed = true;
    itemBeginDragged = nullptr;
}

void DragView::onDrag(engine::PointerEventData& event) {
    isMoving = true;
    if (engine::GameObject* dragged = itemBeginDragged.get()) {
        dragged->transform().setPosition({event.position.x, event.position.y, beginPosition.z});
    }
    // Clearing itemBeginDragged in this call stops the card from following the pointer in later
    // drag events.
    if (isAutoDropped) moveToAutoDropZone();
}

// The other cards are unlocked first, because the paths below return early and would otherwise
// leave them locked.
void DragView::onEndDrag(engine::PointerEventData& /*event*/) {
    isMoving = false;
    setOthersDraggable(true);
    // Handles a card the board placed after the last drag event; had onDrag seen the flag,
    // itemBeginDragged would already be null.
    if (itemBeginDragged && isAutoDropped) {
        engine::GameObject* zone = engine::GameObject::find(AutoDropZoneName);
        if (zone && zone->childCount() == 0) moveToAutoDropZone();
    }
    if (isAutoDropped) return;
    if (droppedTransform) {
        SetRayCast(false);
        droppedTransform = nullptr;
        isCardPlayed = true;
        playerCardSignal->dispatch();
        return;
    }
    if (engine::GameObject* home = startParent.get()) gameObject().setParent(home, false);
    droppedTransform = nullptr;
    isDraggable = true;
    isCardPlayed = false;
    itemBeginDragged = nullptr;
    SetRayCast(true);
    // Must follow the return to the slot: the board detects a slot refilled during the drag by
    // finding two children in it.
    if (GameplayView && ThisCard) GameplayView->fallbackForHandCardCheck(*ThisCard);
}

void DragView::onPointerClick(engine::PointerEventData& event) {
    ++m_clickCount;
    const float now = static_cast<float>(runtime().time().realtimeSinceStartup());
    const float since = now - m_clickTime;
    if (m_clickCount == 1) {
        m_clickTime = now;
        return;
    }
    m_clickCount = 0;
    m_clickTime = 0.f;
    // With a delay of 1, clicks 0.4 seconds apart play nothing, and since the count is already 0
    // the next click starts a new pair. The default of 0 accepts any second click.
    if (since < static_cast<float>(m_clickDelay)) return;
    // Played as if dragged onto the player's container.
    onBeginDrag(event);
    onDrag(event);
    if (!GameplayView) GameplayView = engine::GameObject::findObjectOfType<game::GamePlayView>(true);
    // This sets isAutoDropped, so the onEndDrag below stops before playerCardSignal; the play is
    // announced by the board's playCardSignal instead.
    if (GameplayView && ThisCard) GameplayView->doubleClickCard(*ThisCard);
    onEndDrag(event);
}

}  // namespace com::tarnwickgames::card
