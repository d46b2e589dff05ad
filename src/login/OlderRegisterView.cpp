/*
 * Drives the older registration form: button presses become checked requests on the view's
 * signals, and messages appear for a limited time. Enabling the view hooks its buttons, and
 * disabling it unhooks them and puts the texts and the register button back to rest. Both kinds of
 * message run through one coroutine, with a separate routine id for each text, so a validation
 * message and a response can show side by side.
 */
#include "login/OlderRegisterView.h"

#include "common/GameConstants.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "log/Log.h"
#include "login/RegisterView.h"

namespace com::tarnwickgames::login {
namespace {

// An unassigned field reads as empty, so the checks treat it like one the player left blank.
std::string textOf(const engine::InputField* field) { return field != nullptr ? field->text() : std::string(); }

}  // namespace

void OlderRegisterView::OnRegisterClicked() {
    runtime().preferences().setInt("LoggedIn", 0);
    // A refused form gets its scale back when the validation message ends. An accepted one stays
    // at 0.8 until ReleaseRegisterButton is called or the view is disabled.
    if (registerButton != nullptr) registerButton->transform().setLocalScale({0.8f, 0.8f, 0.8f});
    const std::string user = textOf(userNameField);
    const std::string password = textOf(passwordField);
    // The same checks and messages as the live registration panel.
    if (auto problem = RegisterView::check(user, password, textOf(confirmPasswordField))) {
        ShowValidation(std::move(*problem), 1.f);
        return;
    }
    const std::string mobile = textOf(mobileField);
    engine::Application& app = runtime().application();
    // The user name fills both userName and email. An empty mobile number becomes nullopt, whereas
    // an empty referral code is passed on as an empty string.
    registerSubmitted.dispatch(common::Register{
        .userName = user,
        .email = user,
        .mobile = mobile.empty() ? std::nullopt : std::optional<std::string>(mobile),
        .password = password,
        .reedemCode = textOf(referralCodeField),
        .iconName = std::nullopt,
        .deviceId = app.deviceUniqueIdentifier(),
        .appVersion = app.version(),
        .type = std::string(common::GameConstants::FREE_PLAYER),
    });
}

void OlderRegisterView::ShowValidation(std::string text, float seconds) {
    // Without this stop, the earlier routine would hide the new text too soon: with 1-second
    // messages started at 0 s and 0.5 s, the second would vanish at 1 s instead of 1.5 s.
    stopRoutine(validationRoutine_);
    validationRoutine_ = startRoutine(message(validationText, std::move(text), seconds, true));
}

void OlderRegisterView::ReleaseRegisterButton() {
    if (registerButton != nullptr) registerButton->transform().setLocalScale({1.f, 1.f, 1.f});
}

void OlderRegisterView::ShowOtpPanel(bool shown) {
    if (otpPanel != nullptr) otpPanel->setActive(shown);
}

void OlderRegisterView::OnOtpSubmitClicked() {
    if (otpField == nullptr || otpField->text().empty()) {
        logging::warn("OlderRegisterView: OTP submit with an empty field ignored");
        ShowMessage("Enter the OTP", 1.f);
        return;
    }
    otpSubmitted.dispatch(common::Otp{otpField->text()});
}

void OlderRegisterView::OnOtpSkipClicked() {
    gameObject().setActive(false);
    loginRequested.dispatch();
}

void OlderRegisterView::ShowReferralRow(std::string_view gameCode) {
    if (referralRow != nullptr) referralRow->setActive(gameCode == common::GameConstants::GameCode);
}

void OlderRegisterView::ShowMessage(std::string text, float seconds) {
    stopRoutine(responseRoutine_);
    responseRoutine_ = startRoutine(message(responseText, std::move(text), seconds, false));
}

// The text is taken by value because a coroutine's reference parameters could dangle once it
// suspends at the wait. A null target still waits, so the button's release keeps its timing.
engine::Routine OlderRegisterView::message(engine::Text* target, std::string text, float seconds,
                                           bool releaseButton) {
    if (target != nullptr) {
        target->setText(std::move(text));
        target->gameObject().setActive(true);
    }
    co_await engine::seconds(seconds);
    if (target != nullptr) target->gameObject().setActive(false);
    if (releaseButton) ReleaseRegisterButton();
}

void OlderRegisterView::onEnable() {
    ioc::SceneView::onEnable();
    if (registerButton != nullptr)
        hooks_.emplace_back(registerButton, registerButton->onClick.addListener([this] { OnRegisterClicked(); }));
    if (otpSubmitButton != nullptr)
        hooks_.emplace_back(otpSubmitButton, otpSubmitButton->onClick.addListener([this] { OnOtpSubmitClicked(); }));
    if (otpSkipButton != nullptr)
        hooks_.emplace_back(otpSkipButton, otpSkipButton->onClick.addListener([this] { OnOtpSkipClicked(); }));
}

void OlderRegisterView::onDisable() {
    for (auto& [button, id] : hooks_) {
        // The Ref is asked for its button first, and an entry that yields null is skipped.
        if (engine::Button* b = button.get()) b->onClick.removeListener(id);
    }
    hooks_.clear();
    // Disabling stops the message routines: finish what they would have undone.
    if (validationText != nullptr) validationText->gameObject().setActive(false);
    if (responseText != nullptr) responseText->gameObject().setActive(false);
    ReleaseRegisterButton();
    // Clearing the ids keeps the next message from trying to stop a routine that belongs to the
    // previous enabling.
    validationRoutine_ = {};
    responseRoutine_ = {};
    ioc::SceneView::onDisable();
}

}  // namespace com::tarnwickgames::login
