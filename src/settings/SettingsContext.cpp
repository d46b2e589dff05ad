/*
 * Wires the module in one pass: the signals its parts share, the command a request signal starts,
 * the mediator a view gets and the service behind IPlayerProfile.
 */
#include "settings/SettingsContext.h"

#include "settings/ChangePasswordCommand.h"
#include "settings/LogoutCommand.h"
#include "settings/PlayerProfileService.h"
#include "settings/SettingsMediator.h"
#include "settings/SettingsSignals.h"
#include "settings/SettingsView.h"
#include "settings/UpdatePlayerProfileMediator.h"
#include "settings/UpdatePlayerProfileView.h"
#include "settings/UpdateProfileCommand.h"

namespace com::tarnwickgames::settings::v2 {

void SettingsContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    // Singletons, because sender and listener must hold the same signal object; with a new one per
    // request, a dispatch would reach no listener.
    in.bind<GetUpdatePlayerProfileSignal>().toSingleton();
    in.bind<GetUpdatePlayerProfileDataSignal>().toSingleton();
    in.bind<UpdatePlayerProfileDataResponseSignal>().toSingleton();
    in.bind<ChangePasswordResponseSignal>().toSingleton();
    in.bind<LogoutSiganl>().toSingleton();
    // From here on a dispatch is enough to start the command, and the sender needs no reference to
    // it.
    commandBinder().bind<GetUpdatePlayerProfileDataSignal>().to<UpdateProfileCommand>();
    commandBinder().bind<ChangePassWordRequestSignal>().to<ChangePasswordCommand>();
    commandBinder().bind<LogoutSiganl>().to<LogoutCommand>();
    mediationBinder().bind<SettingsView>().to<SettingsMediator>();
    mediationBinder().bind<UpdatePlayerProfileView>().to<UpdatePlayerProfileMediator>();
    // Users ask for the interface, so another implementation can be put in at this line.
    in.bind<IPlayerProfile>().to<PlayerProfileService>().toSingleton();
}

}  // namespace com::tarnwickgames::settings::v2
