/*
 * Connects the two time buttons for as long as the view is enabled and sends both through openFor,
 * which moves the one shared picker and then opens it on the clicked button's field.
 */
#include "tournaments/TournmentCreationView.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace com::tarnwickgames::tournaments::v2 {

void TournmentCreationView::onEnable() {
    UIView::onEnable();
    hooks_.hook(m_startTimeButton, [this] { OnStartTimeClicked(); });
    hooks_.hook(m_endTimeButton, [this] { OnEndTimeClicked(); });
}

void TournmentCreationView::onDisable() {
    // onEnable hooks the buttons anew each time, so the old hooks go first.
    hooks_.clear();
    UIView::onDisable();
}

void TournmentCreationView::OnStartTimeClicked() { openFor(m_startTimeField, kStartPickerAt); }
void TournmentCreationView::OnEndTimeClicked() { openFor(m_endTimeField, kEndPickerAt); }

void TournmentCreationView::openFor(const engine::Ref<engine::InputField>& field, engine::Vec3 at) {
    // The picker lies in the form's full-screen body, placed from the body's centre.
    if (m_starttimeCalender) {
        // Turns corner-based places into centre-based ones: start is 285 - 360 = -75 and 470 - 640
        // = -170, end is -75 and -220.
        m_starttimeCalender->rectTransform()->setAnchoredPosition(
            {at.x - kDesignSize.x / 2.f, at.y - kDesignSize.y / 2.f});
    }
    // Without a field the picker has been moved but stays unopened.
    if (m_picker && field) m_picker->Open(*field);
}

}  // namespace com::tarnwickgames::tournaments::v2
