/*
 * Requests guest credentials and feeds them into the ordinary login signal as a guest login; a
 * failed request or an unusable answer brings up the login panel instead.
 */
#include "login/GetGuestUserCommand.h"

#include "login/LoginDefaults.h"
#include "login/SignInAnswers.h"

namespace com::tarnwickgames::login {

void GetGuestUserCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    authenticationService = in.get<IAuthenticationService>();
    loginRequestSignal = in.get<LoginRequestSignal>();
    onEnableLoginPanelSignal = in.get<OnEnableLoginPanelSignal>();
}

void GetGuestUserCommand::execute() {
    common::v2::ResponsePromise promise;
    auto showPanel = [signal = onEnableLoginPanelSignal](const common::v2::ServiceResponse&) {
        signal->dispatch(true);
    };
    // The handlers are attached before the request is made, because the service can fail the
    // promise during the call itself, for instance without a client.
    await(
        promise,
        [this, showPanel](const common::v2::ServiceResponse& response) {
            auto guest = GuestResponseData::from(response.responseData);
            // A successful answer may still lack usable credentials, so this case ends at the
            // login panel too.
            if (!guest) {
                fail();
                showPanel(response);
                return;
            }
            loginRequestSignal->dispatch(makeLogin(guest->username, guest->password, common::LoginType::Guest));
        },
        showPanel, {.checkSessionExpiry = false, .spinner = true});
    authenticationService->GetGuestUser(promise);
}

}  // namespace com::tarnwickgames::login
