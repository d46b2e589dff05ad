#pragma once
// The older registration form (kept for the login context's bindings; the live registration panel
// replaces it): user name, e-mail, password, confirmation, mobile and referral-code fields with a
// register button and its validation text, the one-time-password panel (submit and skip), the
// referral-code row and the response text.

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
#include "login/Register.h"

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
    engine::InputField* userNameField = nullptr;
    engine::InputField* emailField = nullptr;  // offered but not sent: the request's e-mail is the user name
    engine::InputField* passwordField = nullptr;
    engine::InputField* confirmPasswordField = nullptr;
    engine::InputField* mobileField = nullptr;
    engine::InputField* referralCodeField = nullptr;
    engine::Button* registerButton = nullptr;
    engine::Text* validationText = nullptr;
    engine::InputField* otpField = nullptr;
    engine::GameObject* otpPanel = nullptr;
    engine::Button* otpSubmitButton = nullptr;
    engine::Button* otpSkipButton = nullptr;
    engine::GameObject* referralRow = nullptr;
    engine::Text* responseText = nullptr;

    // Raised by the register button with the registration request once the form passed its checks.
    ioc::Signal<common::Register> registerSubmitted;
    // Raised by the OTP submit button with the typed password.
    ioc::Signal<common::Otp> otpSubmitted;
    // Raised by the OTP skip button after the form hides (the older flow does nothing with it).
    ioc::Signal<> loginRequested;

    // Register button: clears "LoggedIn", shrinks the button and checks the form; the first failing
    // check shows in the validation text for 1 second (then the button returns to full size), a
    // complete form is raised on registerSubmitted.
    void OnRegisterClicked();
    // Shows `message` in the validation text for `seconds`, then returns the register button to full size.
    void ShowValidation(std::string message, float seconds);
    // Returns the register button to full size.
    void ReleaseRegisterButton();
    // Shows or hides the one-time-password panel.
    void ShowOtpPanel(bool shown);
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
    // Shows `text` in `target` for `seconds`, then hides it (and releases the register button).
    engine::Routine message(engine::Text* target, std::string text, float seconds, bool releaseButton);

    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> hooks_;
    // The message routines running; a new message replaces the one showing in the same text.
    engine::RoutineId validationRoutine_{};
    engine::RoutineId responseRoutine_{};
};

}  // namespace com::tarnwickgames::login
