#pragma once
// The older registration form's one-time-password panel (submit and skip) and its referral-code
// row (kept for the login context's bindings; the live registration panel replaces it).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ioc/SceneView.h"
#include "ioc/Signal.h"
#include "login/AccountRecords.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace com::tarnwickgames::login {

class OlderRegisterView : public ioc::SceneView {
public:
    OlderRegisterView() = default;
    // Its signals and button hooks point at itself: a copy would share them, so none is made.
    OlderRegisterView(const OlderRegisterView&) = delete;
    OlderRegisterView& operator=(const OlderRegisterView&) = delete;

    // Scene values.
    engine::InputField* otpField = nullptr;
    engine::GameObject* otpPanel = nullptr;
    engine::Button* otpSubmitButton = nullptr;
    engine::Button* otpSkipButton = nullptr;
    engine::GameObject* referralRow = nullptr;
    engine::Text* responseText = nullptr;

    // Raised by the OTP submit button with the typed password.
    ioc::Signal<common::Otp> otpSubmitted;
    // Raised by the OTP skip button after the form hides (the older flow does nothing with it).
    ioc::Signal<> loginRequested;

    // OTP submit: a non-empty field is raised as an Otp; an empty one is reported.
    void OnOtpSubmitClicked();
    // OTP skip: hides the form and raises loginRequested.
    void OnOtpSkipClicked();
    // The referral-code row is offered for the cricket game only.
    void ShowReferralRow(std::string_view gameCode);
    // Shows `message` in the response text for `seconds`.
    void ShowMessage(std::string message, float seconds);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine message(std::string text, float seconds);

    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> hooks_;
};

}  // namespace com::tarnwickgames::login
