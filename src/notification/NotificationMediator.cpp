/*
 * Passes each text dispatched on the login module's ShowNotificationSignal to the banner view,
 * which sets it and appears.
 */
#include "notification/NotificationMediator.h"

#include "login/LoginSignals.h"

namespace com::tarnwickgames::notification {

void NotificationMediator::onRegister() {
    listenTo<login::ShowNotificationSignal>(&NotificationMediator::ShowNoficationResponse);
}

void NotificationMediator::ShowNoficationResponse(const std::string& msg) { view().ShowNotification(msg); }

}  // namespace com::tarnwickgames::notification
