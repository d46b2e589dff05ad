/*
 * Turns pointer reports into press, release, click and double-click calls, each sent first to the
 * listener, if one is set, and then to a static event shared by all instances. A double click is
 * decided on the press, not the release, and the click report that follows such a press is
 * swallowed. A slot's take is forwarded to the drag module.
 */
#include "StandaloneDrag/StandaloneClickModule.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace StandaloneDrag {

StandaloneClickModule::DoubleClickEvent& StandaloneClickModule::onDoubleClickEvent() {
    static DoubleClickEvent event;
    return event;
}
StandaloneClickModule::RectEvent& StandaloneClickModule::onPointerUpEvent() {
    static RectEvent event;
    return event;
}
StandaloneClickModule::RectEvent& StandaloneClickModule::onPointerClickEvent() {
    static RectEvent event;
    return event;
}
StandaloneClickModule::RectEvent& StandaloneClickModule::onPointerDownEvent() {
    static RectEvent event;
    return event;
}

engine::RectTransform& StandaloneClickModule::rectTransform() {
    if (m_rectTransform == nullptr) m_rectTransform = gameObject().rectTransform();
    return *m_rectTransform;
}

void StandaloneClickModule::onPointerDown(engine::PointerEventData&) {
    const double now = runtime().time().time();
    m_doubleClicked = false;
    ++m_clickCount;
    // With the 0.5 s delay, presses at 10.0 and 10.3 make a double click. A second press at 10.5
    // has a gap of exactly 0.5, so it counts as expired and becomes a new first press.
    const bool expired = m_clickCount > 2 || now - m_clickTime >= m_clickDelay;
    if (expired) m_clickCount = 1;
    if (m_clickCount == 1) {
        m_clickTime = now;
        if (m_listener != nullptr) m_listener->OnMousePress();
        onPointerDownEvent().invoke(rectTransform());
        return;
    }
    // Back to zero, so a quick third press starts a new pair instead of completing another double
    // click.
    m_clickCount = 0;
    m_clickTime = 0.0;
    m_doubleClicked = true;
    if (m_listener != nullptr) m_listener->OnMouseDoubleClick();
    onDoubleClickEvent().invoke(*this, rectTransform());
}

void StandaloneClickModule::onPointerUp(engine::PointerEventData&) {
    if (m_listener != nullptr) m_listener->OnMouseLeave();
    onPointerUpEvent().invoke(rectTransform());
}

void StandaloneClickModule::onPointerClick(engine::PointerEventData&) {
    if (m_doubleClicked) return;
    if (m_listener != nullptr) m_listener->OnMouseClick();
    onPointerClickEvent().invoke(rectTransform());
}

void StandaloneClickModule::OnDropRelease(engine::RectTransform& dropTransform) {
    if (m_drag != nullptr && m_listener != nullptr) m_drag->OnDropRelease(dropTransform);
}

}  // namespace StandaloneDrag
