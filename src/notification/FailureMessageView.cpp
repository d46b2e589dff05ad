/*
 * Paints a message in the colour that fits the registration flag and lets a countdown repaint it
 * until its end callback blanks and hides the toast.
 */
#include "notification/FailureMessageView.h"

#include "ioc/Context.h"
#include "log/Log.h"

namespace com::tarnwickgames::notification {

void FailureMessageView::awake() {
    common::UIView::awake();
    if (ioc::Context* owner = context()) player = owner->injectionBinder().tryGet<data::IPlayer>();
    if (!player) logging::warn("the message toast has no player model; messages show red");
}

void FailureMessageView::paint(const std::string& message) {
    if (!m_responseText) return;
    m_responseText->setText(message);
    // Read at every paint, so a flag that changes during the countdown recolours the message at
    // the next repaint.
    const bool registered = player && player->isRegisterSucess();
    m_responseText->setColor(registered ? kSuccess : kFailure);
}

void FailureMessageView::showResponse(const std::string& message) {
    paint(message);
    // Without this, the end callback of an earlier countdown would blank and hide the new message
    // too soon.
    common::FunctionTimer::Stop(timer);
    // Owned by the toast's object: unloading another scene leaves the countdown running.
    timer = common::FunctionTimer::Create(
        gameObject(), kShowSeconds, nullptr, [this, message](int) { paint(message); },
        [this] {
            if (m_responseText) m_responseText->setText("");
            OnShow(false);
        });
}

}  // namespace com::tarnwickgames::notification
