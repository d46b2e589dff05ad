#pragma once
// The start-up sign-in decision: the stored credentials, then legacy preferences, then the login
// panel for a device that had a registered player, then a registration a kill cut short (its saved
// request), else a bootstrap login for guest credentials.

#include <memory>

#include "async/IGameStateHandler.h"
#include "backend/Client.h"
#include "ioc/Command.h"
#include "login/LoginSignals.h"

namespace com::tarnwickgames::login {

class GuestVerificationCommand : public ioc::Command<OnVerifyGuestUserSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    void signIn(const std::string& email, const std::string& password);
    // Signs in as the account of a saved registration whose answer was never acted on; false when none.
    bool takeUpSavedRegistration();

    std::shared_ptr<async::IGameStateHandler> gameStateHandler;
    std::shared_ptr<OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
    std::shared_ptr<ShowLoginpanelSignal> showLoginpanelSignal;
    std::shared_ptr<AdminLoginReguestSignal> adminLoginReguestSignal;
    std::shared_ptr<LoginRequestSignal> loginRequestSignal;
    std::shared_ptr<backend::Client> client;
};

}  // namespace com::tarnwickgames::login
