/*
 * Links the older registration form to the request signals and turns answers back into text on the
 * form. A checked form travels from the view's signal through a scoped hook to the injected
 * request signal, and an OTP takes the same path. inject has to run before any hook fires, because
 * the handlers dispatch through the pointers it fills.
 */
#include "login/OlderRegisterMediator.h"

#include <string>

#include "common/GameConstants.h"
#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::login {

void OlderRegisterMediator::inject(ioc::Injector& in) {
    otpRequestSignal_ = in.get<OtpRequestSignal>();
    registerRequestSignal_ = in.get<RegisterRequestSignal>();
}

void OlderRegisterMediator::onRegister() {
    view().ShowReferralRow(common::GameConstants::GameCode);
    registerHook_ = view().registerSubmitted.scoped(
        [this](const common::Register& request) { registerRequestSignal_->dispatch(request); });
    otpHook_ = view().otpSubmitted.scoped([this](const common::Otp& otp) { otpRequestSignal_->dispatch(otp); });
    // The older flow signs in elsewhere: skipping the OTP only closes the form.
    loginHook_ = view().loginRequested.scoped([] { logging::info("OlderRegisterMediator: OTP skipped"); });
    listenTo<OtpResponseSignal>(&OlderRegisterMediator::OnOtpResponse);
}

void OlderRegisterMediator::onRemove() {
    // Empty hooks replace those set in onRegister, because the first two handlers capture this and
    // must not outlive the registration.
    registerHook_ = {};
    otpHook_ = {};
    loginHook_ = {};
}

void OlderRegisterMediator::OnOtpResponse(bool success) {
    view().ShowMessage(success ? "OTP verified" : "OTP verification failed", 2.f);
}

void OlderRegisterMediator::OnRegisterResponse(const common::ServiceResponse& response,
                                               const backend::Document& data) {
    const bool success = response.serviceResponse == common::EnumServiceResponse::SUCCESS;
    std::optional<std::string> message = data.getString("Message");
    if (!message || message->empty()) {
        logging::warn(std::string("OlderRegisterMediator: registration answer (") +
                      (success ? "success" : "failure") + ") carries no message");
        message = success ? "Registration successful" : "Registration failed";
    }
    // Needed on success in particular: ShowMessage never restores the button's scale, while
    // ShowValidation does so when its 2 seconds end.
    view().ReleaseRegisterButton();
    if (success) {
        view().ShowOtpPanel(true);
        view().ShowMessage(std::move(*message), 2.f);
    } else {
        view().ShowValidation(std::move(*message), 2.f);
    }
}

}  // namespace com::tarnwickgames::login
