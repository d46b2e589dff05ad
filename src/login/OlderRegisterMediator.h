#pragma once
// Mediates the older registration form: a checked form goes to the live registration command, a
// submitted one-time password to the OTP command, the referral row follows the game code, and an
// OTP answer is shown for 2 seconds.

#include <memory>

#include "backend/Document.h"
#include "common/ServiceResponse.h"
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
    // A registration answer (`data`: the script data of a success, the error data of a failure).
    // Declared by the older form but never attached: the live registration command reports the
    // outcome itself. A success opens the one-time-password panel and shows the answer's
    // "Message"; a failure keeps the form as typed and shows the backend's "Message" in the
    // validation text. Either returns the register button to full size.
    void OnRegisterResponse(const common::ServiceResponse& response, const backend::Document& data);

private:
    std::shared_ptr<OtpRequestSignal> otpRequestSignal_;
    std::shared_ptr<RegisterRequestSignal> registerRequestSignal_;
    ioc::ScopedListener registerHook_;
    ioc::ScopedListener otpHook_;
    ioc::ScopedListener loginHook_;
};

}  // namespace com::tarnwickgames::login
