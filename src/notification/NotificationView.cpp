/*
 * Switches the banner's object on with a new text, and off when it wakes.
 */
#include "notification/NotificationView.h"

#include "engine/GameObject.h"

namespace com::tarnwickgames::notification {

void NotificationView::awake() {
    // The base awake runs first, while the object is still active.
    ioc::SceneView::awake();
    if (hideOnWake) gameObject().setActive(false);
}

void NotificationView::ShowNotification(const std::string& msg) {
    if (notificationText) notificationText->setText(msg);
    gameObject().setActive(true);
}

}  // namespace com::tarnwickgames::notification
