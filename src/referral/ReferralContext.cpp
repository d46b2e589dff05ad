/*
 * Connects the referral module's parts: the list request starts the command, the panel gets its
 * mediator, and the response signal and the service each become one instance shared across
 * contexts.
 */
#include "referral/ReferralContext.h"

#include "referral/ReferralCommand.h"
#include "referral/ReferralMediator.h"
#include "referral/ReferralService.h"
#include "referral/ReferralSignals.h"
#include "referral/ReferralView.h"

namespace com::tarnwickgames::referral {

void ReferralContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    // Unbinding first lets the shared binding below replace one that is already there; the service
    // follows the same order.
    in.unbind<ReferralDataResponseSignal>();
    in.bind<ReferralDataResponseSignal>().toSingleton().crossContext();
    commandBinder().bind<GetReferralListSignal>().to<ReferralCommand>();
    mediationBinder().bind<ReferralView>().to<ReferralMediator>();
    in.unbind<IReferralService>();
    in.bind<IReferralService>().to<ReferralService>().toSingleton().crossContext();
}

}  // namespace com::tarnwickgames::referral
