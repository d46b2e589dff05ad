#pragma once
// Asks the backend for guest credentials and signs them in as a guest (nothing raises its signal).

#include "login/GuestSignInCommand.h"
#include "login/SignInAnswers.h"

namespace com::tarnwickgames::login {

class GetGuestUserCommand : public GuestSignInCommand<GetGuestUserRequestSignal, GuestResponseData> {
protected:
    void request(IAuthenticationService& service, common::v2::ResponsePromise promise) override {
        service.GetGuestUser(promise);
    }
};

}  // namespace com::tarnwickgames::login
