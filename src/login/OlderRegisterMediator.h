#pragma once
// Mediates the older registration form: a submitted one-time password goes to the OTP command,
// the referral row follows the game code, and an OTP answer is shown for 2 seconds.

#include <memory>

#include "ioc/Mediator.h"
#include "ioc/Signal.h"
#include "login/LoginSignals.h"
#include "login/OlderRegisterView.h"

namespace com::tarnwickgames::login {

class OlderRegisterMediator : public ioc::MediatorFor<OlderRegisterView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // An OTP answer (nothing in the running client raises it).
    void OnOtpResponse(bool success);

private:
    std::shared_ptr<OtpRequestSignal> otpRequestSignal_;
    ioc::ScopedListener otpHook_;
    ioc::ScopedListener loginHook_;
};

}  // namespace com::tarnwickgames::login
