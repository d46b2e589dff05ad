/*
 * Makes an object follow the pointer and settles where it lands. Beginning a drag selects the
 * object and moves it to the pointer, and each drag step moves it again. A slot that takes it
 * calls OnDropRelease, which reparents it and sets m_dropped; onEndDrag sends an object without
 * that mark back to its anchor. The event pointer is borrowed, and is dropped again on release.
 */
#include "DragAndDropBehaviour/BaseDrag.h"

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/PointerEventData.h"
#include "engine/Runtime.h"

namespace DragAndDropBehaviour {

BaseDrag::RectEvent& BaseDrag::onPointerInitEvent() {
    static RectEvent event;
    return event;
}
BaseDrag::RectEvent& BaseDrag::onDragBeginEvent() {
    static RectEvent event;
    return event;
}
BaseDrag::RectEvent& BaseDrag::onDragEvent() {
    static RectEvent event;
    return event;
}
BaseDrag::RectEvent& BaseDrag::onDragEndEvent() {
    static RectEvent event;
    return event;
}

engine::CanvasGroup& BaseDrag::canvasGroup() {
    if (engine::CanvasGroup* group = m_canvasGroup.get()) return *group;
    // Reached on first use, or when the cached group no longer resolves.
    engine::CanvasGroup* group = gameObject().getComponent<engine::CanvasGroup>();
    if (group == nullptr) group = &gameObject().addComponent<engine::CanvasGroup>();
    m_canvasGroup = group;
    return *group;
}

engine::RectTransform& BaseDrag::rectTransform() {
    if (m_rectTransform == nullptr) m_rectTransform = gameObject().rectTransform();
    return *m_rectTransform;
}

void BaseDrag::onInitializePotentialDrag(engine::PointerEventData&) {
    const engine::Vec3 at = transform().position();
    m_originPostion = {at.x, at.y};
    onPointerInitEvent().invoke(rectTransform());
}

void BaseDrag::onBeginDrag(engine::PointerEventData& event) {
    runtime().eventSystem().setSelected(&gameObject());
    m_eventData = &event;
    m_selected = true;
    // While the object itself blocks raycasts, the pointer hits it and not the slot beneath it.
    setHitBlocking(false);
    // The board draws in screen pixels: the world point is the screen point.
    transform().setPosition({event.position.x, event.position.y, 0.f});
    gameObject().setAsLastSibling();
    onDragBeginEvent().invoke(rectTransform());
}

void BaseDrag::onDrag(engine::PointerEventData& event) {
    m_eventData = &event;
    transform().setPosition({event.position.x, event.position.y, 0.f});
    onDragEvent().invoke(rectTransform());
}

void BaseDrag::onEndDrag(engine::PointerEventData& event) {
    m_eventData = &event;
    if (m_doubleClicked) return;
    // This must come before OnDragRelease, which clears m_dropped; in the other order a taken
    // object would look like a failed drop.
    if (!m_dropped) OnDropFailed(event);
    OnDragRelease();
    onDragEndEvent().invoke(rectTransform());
}

void BaseDrag::OnDropRelease(engine::RectTransform& dropTransform) {
    m_dropped = true;
    setHitBlocking(false);
    m_selected = false;
    gameObject().setParent(&dropTransform.gameObject(), false);
    rectTransform().setAnchoredPosition({0.f, 0.f});
    // For a double click onEndDrag returns early and never reaches releaseDrag, so the dropped
    // mark is cleared here. After an ordinary drag it stays set for onEndDrag to read.
    if (m_doubleClicked) {
        m_selected = false;
        m_dropped = false;
    }
    if (m_eventData != nullptr) {
        m_eventData->pointerDrag = nullptr;
        m_eventData = nullptr;
    }
}

void BaseDrag::OnDropFailed(engine::PointerEventData&) {
    if (m_dropped) return;
    m_selected = false;
    // Home is the zero anchored position under the current parent, not the point recorded at the
    // press.
    rectTransform().setAnchoredPosition({0.f, 0.f});
    m_originPostion = {};
    // Undoes the change made in onBeginDrag so the object can be pressed again; OnDropRelease
    // leaves blocking off for a taken object.
    setHitBlocking(true);
}

void BaseDrag::Detach() {
    if (!m_selected) return;
    rectTransform().setAnchoredPosition({0.f, 0.f});
    m_originPostion = {};
    setHitBlocking(false);
    releaseDrag();
}

void BaseDrag::OnDragRelease() {
    m_doubleClicked = false;
    releaseDrag();
}

void BaseDrag::releaseDrag() {
    // Unlike the later components the dragged object stays where it is.
    if (m_eventData != nullptr) m_eventData->pointerDrag = nullptr;
    m_eventData = nullptr;
    m_selected = false;
    m_dropped = false;
}

}  // namespace DragAndDropBehaviour
