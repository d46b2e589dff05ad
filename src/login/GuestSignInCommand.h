#pragma once
// Asks the backend for guest credentials and signs them in as a guest; without usable credentials
// the login panel comes back. The bootstrap login and the guest-credential event differ only in
// the request they send and the answer they read.

#include <memory>

#include "common/BackendCommand.h"
#include "login/IAuthenticationService.h"
#include "login/LoginDefaults.h"
#include "login/LoginSignals.h"

namespace com::tarnwickgames::login {

template <class S, class Answer>
class GuestSignInCommand : public common::BackendCommand<S> {
public:
    void inject(ioc::Injector& in) override {
        common::BackendCommand<S>::inject(in);
        authenticationService = in.get<IAuthenticationService>();
        loginRequestSignal = in.get<LoginRequestSignal>();
        onEnableLoginPanelSignal = in.get<OnEnableLoginPanelSignal>();
    }

    void execute() override {
        common::v2::ResponsePromise promise;
        auto showPanel = [signal = onEnableLoginPanelSignal](const common::v2::ServiceResponse&) {
            signal->dispatch(true);
        };
        this->await(
            promise,
            [this, showPanel](const common::v2::ServiceResponse& response) {
                auto guest = Answer::from(response.responseData);
                if (!guest) {
                    this->fail();
                    showPanel(response);
                    return;
                }
                loginRequestSignal->dispatch(makeLogin(guest->username, guest->password, common::LoginType::Guest));
            },
            showPanel, {.checkSessionExpiry = false, .spinner = true});
        request(*authenticationService, promise);
    }

protected:
    virtual void request(IAuthenticationService& service, common::v2::ResponsePromise promise) = 0;

private:
    std::shared_ptr<IAuthenticationService> authenticationService;
    std::shared_ptr<LoginRequestSignal> loginRequestSignal;
    std::shared_ptr<OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
};

}  // namespace com::tarnwickgames::login
