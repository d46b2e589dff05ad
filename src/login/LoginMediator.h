#pragma once
// Mediates the login panel: form submissions, showing and hiding the panel and its canvas, the
// end of a sign-in, the already-logged-in popup and the pushed notification status.

#include <memory>
#include <optional>
#include <string>

#include "async/AsyncSignals.h"
#include "async/IGameStateHandler.h"
#include "backend/PushListeners.h"
#include "ioc/Mediator.h"
#include "login/LoginSignals.h"
#include "login/LoginView.h"

namespace com::tarnwickgames::login {

class LoginMediator : public ioc::MediatorFor<LoginView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // The user name of the last submitted form; unset for automatic logins.
    std::optional<std::string> userName;

private:
    void onLoginClick(const FormDataPtr& form);
    void onEnableLoginPanel(bool show);
    void onShowLoginpanel();
    void onAlreadyLoggedIn();
    void onLoginSuccess(bool success);
    void setCanvasActive(bool active);

    std::shared_ptr<OnValidateLoginFormSignal> onValidateLoginFormSignal;
    std::shared_ptr<async::InitializeScenesSignal> initializeScenesSignal;
    std::shared_ptr<async::IGameStateHandler> gameStateHandler;
    LoginView::Signals viewSignals;
    ioc::ScopedListener formListener;
    backend::PushListeners::List::Membership statusPushes;
};

}  // namespace com::tarnwickgames::login
