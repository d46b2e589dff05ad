/*
 * Moves a card into the player's slot, either from a drop or from a double click heard through the
 * class-wide event. Both paths first check takesCards, then close the shared flag, announce the
 * card and have it attach itself to the slot. Nothing here reopens the flag except
 * setAvailability, so one card is taken per opening.
 */
#include "DragAndDropBehaviour/DropBehaviour.h"

#include "StandalonePointer/StandalonePointerInput.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "log/Log.h"
#include "tween/Tweens.h"

namespace DragAndDropBehaviour {
namespace {

bool& availabilityFlag() {
    static bool available = true;
    return available;
}

}  // namespace

// The listener id is not copied: the copy registers its own in onEnable, and with a shared id its
// destructor would remove the original's listener.
DropBehaviour::DropBehaviour(const DropBehaviour& other) : engine::Behaviour(other), playerContainer_(other.playerContainer_) {}

DropBehaviour::~DropBehaviour() {
    // The listener captures this, so it must not outlive the slot; onDisable clears the id, which
    // makes this a no-op after a normal disable.
    if (doubleClickHook_) StandalonePointer::StandalonePointerInput::onDoubleClickEvent().removeListener(doubleClickHook_);
}

void DropBehaviour::setAvailability(bool available) { availabilityFlag() = available; }

bool DropBehaviour::isAvailable() { return availabilityFlag(); }

DropBehaviour::ItemDropEvent& DropBehaviour::onItemDropEvent() {
    static ItemDropEvent event;
    return event;
}

bool DropBehaviour::availability() const { return gameObject().childCount() == 0; }

engine::RectTransform& DropBehaviour::rectTransform() const { return *gameObject().rectTransform(); }

bool DropBehaviour::takesCards() const { return playerContainer_ && availabilityFlag(); }

void DropBehaviour::onEnable() {
    doubleClickHook_ = StandalonePointer::StandalonePointerInput::onDoubleClickEvent().addListener(
        [this](StandalonePointer::IDropRelease& drop, engine::RectTransform& rect) { onDoubleClick(drop, rect); });
}

void DropBehaviour::onDisable() {
    StandalonePointer::StandalonePointerInput::onDoubleClickEvent().removeListener(doubleClickHook_);
    doubleClickHook_ = {};
}

void DropBehaviour::onDrop(engine::PointerEventData& event) {
    if (!takesCards()) return;
    engine::GameObject* dragged = event.pointerDrag.get();
    IDroppableCardView* card = dragged ? dragged->getComponent<IDroppableCardView>() : nullptr;
    // Each missing link, from the dragged object to its card view to its input, ends as a null
    // input and is handled once below.
    StandalonePointer::StandalonePointerInput* input = card ? card->input() : nullptr;
    if (!input) {
        // Not a card of the board: leave it to its own end of drag.
        logging::warn("drop slot '" + gameObject().name() + "': dropped object is not a card with pointer input; ignored");
        return;
    }
    // Closed before the event is raised, so a listener that checks isAvailable, or offers another
    // card, finds the slot shut.
    availabilityFlag() = false;
    onItemDropEvent().invoke(card->cardRect());
    input->onDropRelease(rectTransform());
}

void DropBehaviour::onDoubleClick(StandalonePointer::IDropRelease& drop, engine::RectTransform& rect) {
    // Every enabled slot hears every double click; this check leaves the others idle.
    if (!takesCards()) return;
    availabilityFlag() = false;
    const engine::Vec3 target = transform().position();
    // The start callback may run after this method has returned, so it holds the slot by a Ref and
    // does nothing if the slot is gone.
    engine::Ref<engine::RectTransform> slot(&rectTransform());
    // The card becomes the slot's child as the glide starts (its start point is read first).
    tween::move(rect.gameObject(), target, glideDuration).onStart([&drop, slot] {
        if (engine::RectTransform* s = slot.get()) drop.onDropRelease(*s);
    });
    onItemDropEvent().invoke(rect);
}

}  // namespace DragAndDropBehaviour
