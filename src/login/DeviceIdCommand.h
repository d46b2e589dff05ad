#pragma once

#include <memory>
#include <string>

#include "ioc/Command.h"
#include "login/IAuthenticationService.h"
#include "login/LoginSignals.h"

namespace com::tarnwickgames::login {

// Hands a push registration id to the authentication service (nothing raises its signal).
class DeviceIdCommand : public ioc::Command<DeviceIdRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string deviceId) override;

private:
    std::shared_ptr<IAuthenticationService> authenticationService;
};

}  // namespace com::tarnwickgames::login
