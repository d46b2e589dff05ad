/*
 * Turns a submitted login form into a login request marked as typed by hand, which keeps a refusal
 * from resetting the panel.
 */
#include "login/LoginFormValidationCommand.h"

#include "ioc/Injector.h"
#include "log/Log.h"
#include "login/LoginDefaults.h"

namespace com::tarnwickgames::login {

void LoginFormValidationCommand::inject(ioc::Injector& in) { loginRequestSignal = in.get<LoginRequestSignal>(); }

void LoginFormValidationCommand::onVerify() {
    // A missing form and a form of another type both give null here, so one check covers them.
    const auto* form = dynamic_cast<const LoginFormData*>(m_data.get());
    if (form == nullptr) {
        logging::error("login form check without a login form");
        return;
    }
    common::Login login = makeLogin(form->userName, form->password, common::LoginType::Player);
    login.byHand = true;
    loginRequestSignal->dispatch(login);
}

}  // namespace com::tarnwickgames::login
