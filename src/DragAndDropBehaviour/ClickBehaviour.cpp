/*
 * Turns presses on one object into single or double clicks, using a press count and the time of
 * the first press. The second press in time raises the double click instead of a press event.
 */
#include "DragAndDropBehaviour/ClickBehaviour.h"

#include "engine/Runtime.h"

namespace DragAndDropBehaviour {

ClickBehaviour::DoubleClickEvent& ClickBehaviour::onDoubleClickEvent() {
    static DoubleClickEvent event;
    return event;
}
BaseDrag::RectEvent& ClickBehaviour::onPointerUpEvent() {
    static RectEvent event;
    return event;
}
BaseDrag::RectEvent& ClickBehaviour::onPointerClickEvent() {
    static RectEvent event;
    return event;
}
BaseDrag::RectEvent& ClickBehaviour::onPointerDownEvent() {
    static RectEvent event;
    return event;
}

void ClickBehaviour::onPointerDown(engine::PointerEventData&) {
    const double now = runtime().time().time();
    m_doubleClicked = false;
    ++m_clickCount;
    // A late press starts a new count. With a delay of 0.5, presses at 10.0 and 10.3 make a double
    // click, but at 10.0 and 10.5 the second is a first press again.
    if (m_clickCount > 2 || now - m_clickTime >= m_clickDelay) m_clickCount = 1;
    if (m_clickCount == 1) {
        m_clickTime = now;
        onPointerDownEvent().invoke(rectTransform());
        return;
    }
    m_clickCount = 0;
    m_clickTime = 0.0;
    m_doubleClicked = true;
    ActiveDoubleClick();
}

void ClickBehaviour::ActiveDoubleClick() { onDoubleClickEvent().invoke(*this, rectTransform()); }

void ClickBehaviour::onPointerUp(engine::PointerEventData&) { onPointerUpEvent().invoke(rectTransform()); }

void ClickBehaviour::onPointerClick(engine::PointerEventData&) {
    // The mark set by the second press is still up when its click arrives, so that click is not
    // reported as a single one.
    if (m_doubleClicked) return;
    onPointerClickEvent().invoke(rectTransform());
}

}  // namespace DragAndDropBehaviour
