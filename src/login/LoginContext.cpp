/*
 * Wires the sign-in module together: signals, the commands they start, the authentication service
 * and the mediators of the views. A view or mediator raises a signal, the command binder runs the
 * command bound to it, and that command uses the injected service or raises further signals.
 * Bindings marked cross-context are open to other contexts, while the rest stay within this one.
 * The bindings must exist before the start-up decision is raised, either at launch or by the
 * bootstrap's later call.
 */
#include "login/LoginContext.h"

#include "asyncloader/AsyncLoaderMediator.h"
#include "asyncloader/AsyncLoaderView.h"
#include "ioc/CommandBinder.h"
#include "ioc/MediationBinder.h"
#include "login/AdminLoginCommand.h"
#include "login/AuthenticationService.h"
#include "login/DeviceIdCommand.h"
#include "login/GetGuestUserCommand.h"
#include "login/GuestVerificationCommand.h"
#include "login/LoginCommand.h"
#include "login/LoginFormValidationCommand.h"
#include "login/LoginMediator.h"
#include "login/LoginSignals.h"
#include "login/LoginView.h"
#include "login/OlderLoginMediator.h"
#include "login/OlderLoginView.h"
#include "login/OlderRegisterMediator.h"
#include "login/OlderRegisterView.h"
#include "login/OtpCommand.h"
#include "login/PlayerProfileCommand.h"
#include "login/PlayerProfileInfoMediator.h"
#include "login/PlayerProfileInfoView.h"
#include "login/RegisterCommand.h"
#include "login/RegisterFormValidationCommand.h"
#include "login/RegisterMediator.h"
#include "login/RegisterView.h"

namespace com::tarnwickgames::login {
namespace {

// Expands to one singleton binding per listed type. Everyone who injects the signal in this
// context then gets the same object, without which a dispatch would not reach the listeners.
template <class... S>
void bindLocal(ioc::Injector& in) {
    (in.bind<S>().toSingleton(), ...);
}

// Does the same but opens each singleton to other contexts, so a signal raised in one can be heard
// in another.
template <class... S>
void bindShared(ioc::Injector& in) {
    (in.bind<S>().toSingleton().crossContext(), ...);
}

// Removes any earlier binding of the key first.
template <class S>
void rebind(ioc::Injector& in, bool shared) {
    // Leaves exactly one binding for the key, so the scope chosen below is the one that applies.
    in.unbind<S>();
    if (shared) {
        in.bind<S>().toSingleton().crossContext();
    } else {
        in.bind<S>().toSingleton();
    }
}

}  // namespace

void LoginContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    // Shared across contexts, unlike the registration response below, which is rebound for this
    // context alone.
    rebind<LoginResponseSignal>(in, true);
    bindLocal<GetLoginResponseSignal>(in);
    rebind<RegisterResponseSignal>(in, false);
    bindLocal<OtpResponseSignal, PlayerProfileInfoRequestSignal, PlayerProfileInfoResponseSignal,
              LoadSceneRequestSignal, DeviceIdRequestSignal>(in);
    rebind<TutorialRegisterRequestSignal>(in, false);
    bindLocal<GetGuestUserRequestSignal, AdminLoginReguestSignal>(in);

    ioc::CommandBinder& commands = commandBinder();
    commands.bind<AdminLoginReguestSignal>().to<AdminLoginCommand>();
    commands.bind<GetGuestUserRequestSignal>().to<GetGuestUserCommand>();
    commands.bind<LoginRequestSignal>().to<LoginCommand>();
    commands.bind<RegisterRequestSignal>().to<RegisterCommand>();
    commands.bind<OtpRequestSignal>().to<OtpCommand>();
    // Both registration signals start the same command, so a change to RegisterCommand affects the
    // ordinary form and the tutorial route alike.
    commands.bind<TutorialRegisterRequestSignal>().to<RegisterCommand>();
    commands.bind<DeviceIdRequestSignal>().to<DeviceIdCommand>();
    commands.bind<PlayerProfileInfoRequestSignal>().to<PlayerProfileCommand>();

    // Unbound by hand because rebind can only bind a key to itself, while this interface needs a
    // separate implementing class.
    in.unbind<IAuthenticationService>();
    in.bind<IAuthenticationService>().to<AuthenticationService>().toSingleton().crossContext();

    mediationBinder().bind<RegisterView>().to<RegisterMediator>();
    mediationBinder().bind<LoginView>().to<LoginMediator>();
    mediationBinder().bind<PlayerProfileInfoView>().to<PlayerProfileInfoMediator>();
    mediationBinder().bind<OlderLoginView>().to<OlderLoginMediator>();
    mediationBinder().bind<OlderRegisterView>().to<OlderRegisterMediator>();
    // The older loader may sit under the login module too; it is mediated the same way as under the root.
    mediationBinder().bind<asyncloader::AsyncLoaderView>().to<asyncloader::AsyncLoaderMediator>();

    // The verification and panel signals are shared, so other contexts can also start the decision
    // or switch the panels.
    bindShared<ShowNotificationSignal, OnVerifyGuestUserSignal, OnEnableLoginPanelSignal,
               OnEnableRegisterPanelSignal>(in);
    bindLocal<OnValidateFormSignal, OnValidateLoginFormSignal, ShowLoginpanelSignal, AlreadyLoggedInSignal>(in);

    commands.bind<OnValidateLoginFormSignal>().to<LoginFormValidationCommand>();
    commands.bind<OnValidateFormSignal>().to<RegisterFormValidationCommand>();
    commands.bind<OnVerifyGuestUserSignal>().to<GuestVerificationCommand>();
}

// With the flag false this does nothing, and the decision waits for an outside call to
// verifyGuestUser.
void LoginContext::launch() {
    if (verifyAtLaunch_) verifyGuestUser();
}

// Needs mapBindings to have run, since it takes the signal from the injector and relies on the
// command bound to it there. Each call starts the decision again.
void LoginContext::verifyGuestUser() { injectionBinder().get<OnVerifyGuestUserSignal>()->dispatch(); }

}  // namespace com::tarnwickgames::login
