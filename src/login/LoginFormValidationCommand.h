#pragma once
// Turns the login panel's form into a registered player's login.

#include <memory>

#include "login/FormValidationCommand.h"
#include "login/LoginSignals.h"

namespace com::tarnwickgames::login {

class LoginFormValidationCommand : public FormValidationCommand<OnValidateLoginFormSignal> {
public:
    void inject(ioc::Injector& in) override;

protected:
    void onVerify() override;

private:
    std::shared_ptr<LoginRequestSignal> loginRequestSignal;
};

}  // namespace com::tarnwickgames::login
