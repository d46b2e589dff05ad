#pragma once
// Turns the registration panel's form into a registration request of a free player.

#include <memory>

#include "login/FormValidationCommand.h"
#include "login/LoginSignals.h"

namespace com::tarnwickgames::login {

class RegisterFormValidationCommand : public FormValidationCommand<OnValidateFormSignal> {
public:
    void inject(ioc::Injector& in) override;

    static constexpr const char* readyNotice = "Ready to register";

protected:
    void onVerify() override;

private:
    std::shared_ptr<ShowNotificationSignal> showNotificationSignal;
    std::shared_ptr<RegisterRequestSignal> registerRequestSignal;
};

}  // namespace com::tarnwickgames::login
