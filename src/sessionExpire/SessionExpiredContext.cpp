/*
 * Adds a single view-to-mediator binding; the signals the view dispatches have to be bound by
 * other modules.
 */
#include "sessionExpire/SessionExpiredContext.h"

#include "sessionExpire/SessionExpiredMediator.h"
#include "sessionExpire/SessionExpiredView.h"

namespace com::tarnwickgames::sessionExpire::v2 {

void SessionExpiredContext::mapBindings() {
    mediationBinder().bind<SessionExpiredView>().to<SessionExpiredMediator>();
}

}  // namespace com::tarnwickgames::sessionExpire::v2
