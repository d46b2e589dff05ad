#pragma once
// Asks the backend for guest credentials and signs them in as a guest (nothing raises its signal).

#include <memory>

#include "common/BackendCommand.h"
#include "login/IAuthenticationService.h"
#include "login/LoginSignals.h"

namespace com::tarnwickgames::login {

class GetGuestUserCommand : public common::BackendCommand<GetGuestUserRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<IAuthenticationService> authenticationService;
    std::shared_ptr<LoginRequestSignal> loginRequestSignal;
    std::shared_ptr<OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
};

}  // namespace com::tarnwickgames::login
