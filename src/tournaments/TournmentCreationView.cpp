#include "tournaments/TournmentCreationView.h"

#include "engine/Transform.h"

namespace com::tarnwickgames::tournaments::v2 {

void TournmentCreationView::onEnable() {
    UIView::onEnable();
    hooks_.hook(m_startTimeButton, [this] { OnStartTimeClicked(); });
    hooks_.hook(m_endTimeButton, [this] { OnEndTimeClicked(); });
}

void TournmentCreationView::onDisable() {
    hooks_.clear();
    UIView::onDisable();
}

void TournmentCreationView::OnStartTimeClicked() { openFor(m_startTimeField, kStartPickerAt); }
void TournmentCreationView::OnEndTimeClicked() { openFor(m_endTimeField, kEndPickerAt); }

void TournmentCreationView::openFor(const engine::Ref<engine::InputField>& field, engine::Vec3 at) {
    if (m_starttimeCalender) m_starttimeCalender->transform().setPosition(at);
    if (m_picker && field) m_picker->Open(*field);
}

}  // namespace com::tarnwickgames::tournaments::v2
