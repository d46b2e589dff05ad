#pragma once
// Hands a one-time password to the authentication service (the outcome is not reported).

#include <memory>

#include "ioc/Command.h"
#include "login/IAuthenticationService.h"
#include "login/LoginSignals.h"

namespace com::tarnwickgames::login {

class OtpCommand : public ioc::Command<OtpRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(common::Otp otp) override;

private:
    std::shared_ptr<IAuthenticationService> authenticationService;
};

}  // namespace com::tarnwickgames::login
