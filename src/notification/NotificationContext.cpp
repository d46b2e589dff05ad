/*
 * Binds the banner view to its mediator, which brings the shared notification texts to the banner.
 */
#include "notification/NotificationContext.h"

#include "notification/NotificationMediator.h"
#include "notification/NotificationView.h"

namespace com::tarnwickgames::notification {

void NotificationContext::mapBindings() { mediationBinder().bind<NotificationView>().to<NotificationMediator>(); }

}  // namespace com::tarnwickgames::notification
