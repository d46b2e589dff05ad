#pragma once
// Every sign-in: sends the login, rewrites the credentials file for a registered player, sets the
// tutorial preferences and asks for the player record.

#include <memory>

#include "common/BackendCommand.h"
#include "data/IPlayer.h"
#include "login/IAuthenticationService.h"
#include "login/LoginSignals.h"
#include "main/MainSignals.h"
#include "notification/SendFailureMessageSignal.h"

namespace com::tarnwickgames::login {

class LoginCommand : public common::BackendCommand<LoginRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(common::Login loginData) override;

    // Toast texts of a failed login.
    static constexpr const char* wrongPassword = "wrong password";
    static constexpr const char* invalidCredentials = "Invalid UserName or Password";

private:
    void onSuccess(const common::Login& loginData, const backend::Document& answer);
    void onFailure(const common::Login& loginData, const backend::Document& answer);

    std::shared_ptr<IAuthenticationService> authenticationService;
    std::shared_ptr<notification::SendFailureMessageSignal> sendFailureMessageSignal;
    std::shared_ptr<AlreadyLoggedInSignal> alreadyLoggedInSignal;
    std::shared_ptr<main::GetPlayerInfoRequestSignal> getPlayerInfoRequestSignal;
    std::shared_ptr<OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
    std::shared_ptr<data::IPlayer> player;
};

}  // namespace com::tarnwickgames::login
