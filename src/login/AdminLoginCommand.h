#pragma once
// The bootstrap login: its answer hands out guest credentials, which are then signed in as a guest.

#include "login/GuestSignInCommand.h"
#include "login/SignInAnswers.h"

namespace com::tarnwickgames::login {

class AdminLoginCommand : public GuestSignInCommand<AdminLoginReguestSignal, AdminLoginResponseData> {
protected:
    void request(IAuthenticationService& service, common::v2::ResponsePromise promise) override {
        service.AdminLogin(promise);
    }
};

}  // namespace com::tarnwickgames::login
