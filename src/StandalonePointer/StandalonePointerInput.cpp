/*
 * Translates the engine's pointer callbacks on one card into gestures, telling the card's listener
 * first and then the static events shared by every card. Clicks are paired by count and time,
 * while a drag is tracked through selected_, dropped_ and the engine event kept in eventData_. A
 * slot takes the card by calling onDropRelease, either during a drag or in answer to the
 * double-click event. If onEndDrag finds that no slot did so, it runs onDropFailed, which snaps
 * the card back through detach.
 */
#include "StandalonePointer/StandalonePointerInput.h"

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "log/Log.h"

namespace StandalonePointer {

// Only the base is copied. The other members take their defaults, so the copy shares neither the
// pending engine event nor a half-finished double click.
StandalonePointerInput::StandalonePointerInput(const StandalonePointerInput& other) : engine::Behaviour(other) {}

StandalonePointerInput::~StandalonePointerInput() = default;

StandalonePointerInput::CardEvent& StandalonePointerInput::onPointerInitEvent() {
    static CardEvent event;
    return event;
}
StandalonePointerInput::CardEvent& StandalonePointerInput::onDragBeginEvent() {
    static CardEvent event;
    return event;
}
StandalonePointerInput::CardEvent& StandalonePointerInput::onDragEvent() {
    static CardEvent event;
    return event;
}
StandalonePointerInput::CardEvent& StandalonePointerInput::onDragEndEvent() {
    static CardEvent event;
    return event;
}
StandalonePointerInput::DoubleClickEvent& StandalonePointerInput::onDoubleClickEvent() {
    static DoubleClickEvent event;
    return event;
}
StandalonePointerInput::CardEvent& StandalonePointerInput::onPointerUpEvent() {
    static CardEvent event;
    return event;
}
StandalonePointerInput::CardEvent& StandalonePointerInput::onPointerClickEvent() {
    static CardEvent event;
    return event;
}
StandalonePointerInput::CardEvent& StandalonePointerInput::onPointerDownEvent() {
    static CardEvent event;
    return event;
}

engine::CanvasGroup& StandalonePointerInput::canvasGroup() {
    if (engine::CanvasGroup* group = canvasGroup_.get()) return *group;
    engine::CanvasGroup* group = gameObject().getComponent<engine::CanvasGroup>();
    if (!group) group = &gameObject().addComponent<engine::CanvasGroup>();
    canvasGroup_ = group;
    return *group;
}

engine::RectTransform& StandalonePointerInput::rectTransform() const { return *gameObject().rectTransform(); }

// The flag is kept per card and is not reset when a listener is set, so a card that loses its
// listener after one warning stays silent.
IPointerListener* StandalonePointerInput::listener() {
    if (!listener_ && !warnedNoListener_) {
        warnedNoListener_ = true;
        logging::warn("card '" + gameObject().name() + "' has no pointer listener; its gestures reach only the class-wide events");
    }
    return listener_;
}

void StandalonePointerInput::setHitBlocking(bool blocks) { canvasGroup().setBlocksRaycasts(blocks); }

void StandalonePointerInput::moveToPointer(const engine::PointerEventData& event) {
    transform().setPosition({event.position.x, event.position.y, 0.f});
}

void StandalonePointerInput::initialize(bool, bool) {}

void StandalonePointerInput::reset() {}

void StandalonePointerInput::onPointerDown(engine::PointerEventData&) {
    if (IPointerListener* l = listener()) l->onMousePress();
    // A card still marked as dropped tells its own listener about presses but no longer raises the
    // class-wide event; onPointerUp does the same.
    if (!dropped_) onPointerDownEvent().invoke(rectTransform());
}

void StandalonePointerInput::onPointerUp(engine::PointerEventData&) {
    if (IPointerListener* l = listener()) l->onMouseLeave();
    if (!dropped_) onPointerUpEvent().invoke(rectTransform());
}

void StandalonePointerInput::onInitializePotentialDrag(engine::PointerEventData&) {
    // The board's canvas draws in screen pixels: the world position is the screen point.
    const engine::Vec3 at = transform().position();
    originPosition_ = {at.x, at.y};
    if (IPointerListener* l = listener()) l->onPointerInitialize();
    onPointerInitEvent().invoke(rectTransform());
}

void StandalonePointerInput::onPointerClick(engine::PointerEventData&) {
    const double now = runtime().time().time();
    doubleClicked_ = false;
    ++clickCount_;
    // Clicks at 10.0 and 10.3 report one single click and then one double click. A second click at
    // 10.5 has a gap of exactly 0.5, so it is single again and starts a new pair. After a double
    // click the count is zero, so a third quick click is also single.
    const bool single = clickCount_ > 2 || now - clickTime_ >= clickDelay || clickCount_ == 1;
    if (clickCount_ > 2 || now - clickTime_ >= clickDelay) clickCount_ = 1;
    if (single) {
        clickTime_ = now;
        if (IPointerListener* l = listener()) l->onMouseClick();
        onPointerClickEvent().invoke(rectTransform());
        return;
    }
    clickCount_ = 0;
    clickTime_ = 0.0;
    doubleClicked_ = true;
    if (IPointerListener* l = listener()) l->onMouseDoubleClick();
    onDoubleClickEvent().invoke(*this, rectTransform());
}

// Leaves doubleClicked_ as it was, so a take that answers this call keeps dropped_ set unless the
// last click was a double one.
void StandalonePointerInput::autoDrop() { onDoubleClickEvent().invoke(*this, rectTransform()); }

void StandalonePointerInput::onBeginDrag(engine::PointerEventData& event) {
    // onEndDrag returns early while this flag is set, so a flag left from an earlier double click
    // would skip the failure handling and clean-up of this drag.
    doubleClicked_ = false;
    runtime().eventSystem().setSelected(&gameObject());
    eventData_ = &event;
    selected_ = true;
    // The pointer must reach the slot underneath the card.
    setHitBlocking(false);
    moveToPointer(event);
    if (IPointerListener* l = listener()) l->onBeginDrag();
    onDragBeginEvent().invoke(rectTransform());
}

void StandalonePointerInput::onDrag(engine::PointerEventData& event) {
    eventData_ = &event;
    moveToPointer(event);
    if (IPointerListener* l = listener()) l->onDrag();
    onDragEvent().invoke(rectTransform());
}

void StandalonePointerInput::onEndDrag(engine::PointerEventData& event) {
    eventData_ = &event;
    if (doubleClicked_) return;
    if (!dropped_) onDropFailed(event);
    if (IPointerListener* l = listener()) l->onEndDrag();
    onDragEndEvent().invoke(rectTransform());
    // After a failed drop detach has already let go of the event, so this call only resets the
    // flags again.
    onDragRelease();
    setHitBlocking(true);
}

void StandalonePointerInput::onDropRelease(engine::RectTransform& dropTransform) {
    dropped_ = true;
    setHitBlocking(false);
    selected_ = false;
    gameObject().setParent(&dropTransform.gameObject(), false);
    if (IPointerListener* l = listener()) l->onDropSuccess();
    // Cleared after the listener has run, so onDropSuccess still sees dropped() as true.
    // Afterwards a card taken by double click raises the class-wide press and release events
    // again, while one taken by a drag stays marked.
    if (doubleClicked_) dropped_ = false;
    if (eventData_) {
        // Releasing the drag means the engine sends no end-of-drag for it.
        eventData_->pointerDrag = nullptr;
        eventData_ = nullptr;
    }
}

void StandalonePointerInput::onDropFailed(engine::PointerEventData&) {
    dropped_ = false;
    // The listener runs before detach, so it still finds the card where it was released, with
    // selected() true during a drag and originPosition() intact.
    if (IPointerListener* l = listener()) l->onDropFailed();
    detach();
    originPosition_ = {};
    // Must follow detach, which switches hit blocking off; in the other order the card would stop
    // receiving the pointer.
    setHitBlocking(true);
}

void StandalonePointerInput::detach() {
    // With no drag in progress nothing moves, and onDropFailed still completes its own reset after
    // this returns.
    if (!selected_) return;
    rectTransform().setAnchoredPosition({0.f, 0.f});
    originPosition_ = {};
    setHitBlocking(false);
    clear();
}

void StandalonePointerInput::onDragRelease() { clear(); }

// The card is moved to its anchor through the event's pointerDrag, so this has to happen before
// that reference is nulled. Once a take has let go of the event, the card keeps its place in the
// slot.
void StandalonePointerInput::clear() {
    if (eventData_) {
        if (engine::GameObject* dragged = eventData_->pointerDrag.get()) {
            if (engine::RectTransform* rect = dragged->rectTransform()) rect->setAnchoredPosition({0.f, 0.f});
        }
        eventData_->pointerDrag = nullptr;
    }
    eventData_ = nullptr;
    selected_ = false;
    dropped_ = false;
}

}  // namespace StandalonePointer
