/*
 * Moves the object with the pointer during a drag and settles it afterwards by take, failure or
 * detach. A gesture runs from onInitializePotentialDrag through onBeginDrag and onDrag to
 * onEndDrag, which treats the drag as failed unless OnDropRelease has set m_dropped first.
 * m_eventData keeps the engine's current event, so a take or detach can cancel the drag from
 * outside these callbacks. In the pointer callbacks the listener is told before the shared static
 * event fires.
 */
#include "StandaloneDrag/StandaloneDragModule.h"

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/PointerEventData.h"
#include "engine/Runtime.h"

namespace StandaloneDrag {

StandaloneDragModule::RectEvent& StandaloneDragModule::onPointerInitEvent() {
    static RectEvent event;
    return event;
}
StandaloneDragModule::RectEvent& StandaloneDragModule::onDragBeginEvent() {
    static RectEvent event;
    return event;
}
StandaloneDragModule::RectEvent& StandaloneDragModule::onDragEvent() {
    static RectEvent event;
    return event;
}
StandaloneDragModule::RectEvent& StandaloneDragModule::onDragEndEvent() {
    static RectEvent event;
    return event;
}

// Falls back to a component lookup when the cached reference gives null, and adds a group if the
// object has none.
engine::CanvasGroup& StandaloneDragModule::canvasGroup() {
    if (engine::CanvasGroup* group = m_canvasGroup.get()) return *group;
    engine::CanvasGroup* group = gameObject().getComponent<engine::CanvasGroup>();
    if (group == nullptr) group = &gameObject().addComponent<engine::CanvasGroup>();
    m_canvasGroup = group;
    return *group;
}

engine::RectTransform& StandaloneDragModule::rectTransform() {
    if (m_rectTransform == nullptr) m_rectTransform = gameObject().rectTransform();
    return *m_rectTransform;
}

// Puts the object's own position on the pointer and keeps no grab offset: a pointer at (300, 200)
// gives position (300, 200, 0), wherever the object was caught.
void StandaloneDragModule::moveToPointer(const engine::PointerEventData& event) {
    globalMousePos = {event.position.x, event.position.y, 0.f};
    transform().setPosition(globalMousePos);
}

void StandaloneDragModule::onInitializePotentialDrag(engine::PointerEventData&) {
    const engine::Vec3 at = transform().position();
    m_originPostion = {at.x, at.y};
    if (m_listener != nullptr) m_listener->OnPointerInitialize();
    onPointerInitEvent().invoke(rectTransform());
}

void StandaloneDragModule::onBeginDrag(engine::PointerEventData& event) {
    runtime().eventSystem().setSelected(&gameObject());
    m_eventData = &event;
    m_selected = true;
    // The pointer must reach the slot underneath the object.
    setHitBlocking(false);
    moveToPointer(event);
    gameObject().setAsLastSibling();
    if (m_listener != nullptr) m_listener->OnBeginDrag();
    onDragBeginEvent().invoke(rectTransform());
}

void StandaloneDragModule::onDrag(engine::PointerEventData& event) {
    m_eventData = &event;
    moveToPointer(event);
    if (m_listener != nullptr) m_listener->OnDrag();
    onDragEvent().invoke(rectTransform());
}

void StandaloneDragModule::onEndDrag(engine::PointerEventData& event) {
    m_eventData = &event;
    if (!m_dropped) OnDropFailed(event);
    if (m_listener != nullptr) m_listener->OnEndDrag();
    onDragEndEvent().invoke(rectTransform());
    // Runs after the reports, because clearing resets m_dropped and lets go of the event.
    OnDragRelease();
}

void StandaloneDragModule::OnDropRelease(engine::RectTransform& dropTransform) {
    m_dropped = true;
    setHitBlocking(false);
    m_selected = false;
    gameObject().setParent(&dropTransform.gameObject(), false);
    // Zeroed after the reparenting, so the object lands on its anchor within the slot rather than
    // within its old parent.
    rectTransform().setAnchoredPosition({0.f, 0.f});
    // Null when no drag is in progress, as when a slot takes the object after a double click.
    if (m_eventData != nullptr) {
        // Releasing the drag means the engine sends no end-of-drag for it.
        m_eventData->pointerDrag = nullptr;
        m_eventData = nullptr;
    }
    if (m_listener != nullptr) m_listener->OnDropSuccess();
}

void StandaloneDragModule::OnDropFailed(engine::PointerEventData&) {
    m_selected = false;
    m_dropped = false;
    rectTransform().setAnchoredPosition({0.f, 0.f});
    m_originPostion = {};
    setHitBlocking(true);
    if (m_listener != nullptr) m_listener->OnDropFailed();
}

void StandaloneDragModule::Detach() {
    if (!m_selected) return;
    rectTransform().setAnchoredPosition({0.f, 0.f});
    m_originPostion = {};
    setHitBlocking(false);
    clear();
}

void StandaloneDragModule::OnDragRelease() { clear(); }

// Works on the object named by the event's pointerDrag, then nulls that reference to release the
// engine's drag. Without an event only the flags are reset, so a repeated call moves nothing.
void StandaloneDragModule::clear() {
    if (m_eventData != nullptr) {
        if (engine::GameObject* dragged = m_eventData->pointerDrag.get()) {
            if (engine::RectTransform* rect = dragged->rectTransform()) rect->setAnchoredPosition({0.f, 0.f});
        }
        m_eventData->pointerDrag = nullptr;
    }
    m_eventData = nullptr;
    m_selected = false;
    m_dropped = false;
}

}  // namespace StandaloneDrag
