#pragma once
// The bootstrap login: its answer hands out guest credentials, which are then signed in as a guest.

#include <memory>

#include "common/BackendCommand.h"
#include "login/IAuthenticationService.h"
#include "login/LoginSignals.h"

namespace com::tarnwickgames::login {

class AdminLoginCommand : public common::BackendCommand<AdminLoginReguestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<IAuthenticationService> authenticationService;
    std::shared_ptr<LoginRequestSignal> loginRequestSignal;
    std::shared_ptr<OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
};

}  // namespace com::tarnwickgames::login
