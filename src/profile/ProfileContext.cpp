/*
 * Wires the round trip of a statistics request: GetProfileSignal runs the command, the command
 * asks the service, and the answer goes out on ProfileResponseDataSignal to the mediator.
 */
#include "profile/ProfileContext.h"

#include "profile/ProfileDataCommand.h"
#include "profile/ProfileMediator.h"
#include "profile/ProfileService.h"
#include "profile/ProfileSignals.h"
#include "profile/ProfileView.h"

namespace com::tarnwickgames::profile::v2 {

void ProfileContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    // As singletons, both signals are the same object for the one who dispatches and the one who
    // listens.
    in.bind<GetProfileSignal>().toSingleton();
    in.bind<ProfileResponseDataSignal>().toSingleton();
    commandBinder().bind<GetProfileSignal>().to<ProfileDataCommand>();
    mediationBinder().bind<ProfileView>().to<ProfileMediator>();
    in.bind<IProfileService>().to<ProfileService>().toSingleton();
}

}  // namespace com::tarnwickgames::profile::v2
