#include "login/OlderRegisterMediator.h"

#include "common/GameConstants.h"
#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::login {

void OlderRegisterMediator::inject(ioc::Injector& in) { otpRequestSignal_ = in.get<OtpRequestSignal>(); }

void OlderRegisterMediator::onRegister() {
    view().ShowReferralRow(common::GameConstants::GameCode);
    otpHook_ = view().otpSubmitted.scoped([this](const common::Otp& otp) { otpRequestSignal_->dispatch(otp); });
    // The older flow signs in elsewhere: skipping the OTP only closes the form.
    loginHook_ = view().loginRequested.scoped([] { logging::info("OlderRegisterMediator: OTP skipped"); });
    listenTo<OtpResponseSignal>(&OlderRegisterMediator::OnOtpResponse);
}

void OlderRegisterMediator::onRemove() {
    otpHook_ = {};
    loginHook_ = {};
}

void OlderRegisterMediator::OnOtpResponse(bool success) {
    view().ShowMessage(success ? "OTP verified" : "OTP verification failed", 2.f);
}

}  // namespace com::tarnwickgames::login
