/*
 * Builds the older registration form in code and returns the view that drives it. A backdrop panel
 * holds three parts: the form box, the one-time-password box and a response line. Widgets are
 * created first and handed to the view by address at the end, so the view does not look them up by
 * name. The one-time-password box and both message texts start hidden.
 */
#include "login/OlderRegisterForm.h"

#include <string>

#include "common/ShellWidgets.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "login/OlderRegisterView.h"

namespace com::tarnwickgames::login {
namespace {

namespace ui = common::shellui;
constexpr engine::Color kWarning{1.f, 0.55f, 0.5f, 1.f};

// Fixes the size at 520 by 76 and the font at 30 for the form's inputs, leaving only name, hint,
// position and secrecy to the caller.
engine::InputField& inputField(engine::GameObject& parent, const std::string& name, const std::string& hint,
                               engine::Vec2 position, bool secret) {
    return ui::inputField(parent, name, hint, position, {520.f, 76.f}, 30, secret);
}

}  // namespace

OlderRegisterView& buildOlderRegisterForm(engine::GameObject& parent) {
    // The view component is later added to this same object, so the form, the password box and the
    // response line are all its children.
    engine::GameObject& object = ui::panel(parent, "OlderRegisterView", {0.f, 0.f}, {1.f, 1.f}, ui::kBackdrop);

    engine::GameObject& form = ui::box(object, "RegisterPanel", {0.f, 60.f}, {640.f, 1000.f}, ui::kPopup);
    ui::label(form, "Title", "Create account", 48, {0.f, 440.f}, {560.f, 70.f});
    // The inputs step down by 90 from y 340 to -20. With a height of 76 that leaves 14 between
    // neighbours, so an extra field means moving everything below it.
    engine::InputField& user = inputField(form, "UserNameInput", "User name", {0.f, 340.f}, false);
    engine::InputField& email = inputField(form, "EmailInput", "E-mail", {0.f, 250.f}, false);
    engine::InputField& password = inputField(form, "PasswordInput", "Password", {0.f, 160.f}, true);
    engine::InputField& confirm = inputField(form, "ConfirmPasswordInput", "Confirm password", {0.f, 70.f}, true);
    engine::InputField& mobile = inputField(form, "MobileInput", "Mobile number", {0.f, -20.f}, false);
    // The referral input sits in a row of its own, at the next step of 90 (-110). The view
    // receives the row as well as the input, so both can be switched together.
    engine::GameObject& referralRow = ui::box(form, "ReferralRow", {0.f, -110.f}, {560.f, 84.f}, ui::kPopup);
    engine::InputField& referral =
        inputField(referralRow, "ReferralCodeInput", "Referral code (optional)", {0.f, 0.f}, false);
    engine::Button& registerButton = ui::button(form, "RegisterButton", "Register", {0.f, -230.f}, {520.f, 90.f});
    engine::Text& validation = ui::label(form, "ValidationText", "", 28, {0.f, -340.f}, {600.f, 60.f});
    validation.setColor(kWarning);
    validation.gameObject().setActive(false);

    engine::GameObject& otpPanel = ui::box(object, "OtpPanel", {0.f, 0.f}, {620.f, 520.f}, ui::kPopup);
    ui::label(otpPanel, "Message", "Enter the one-time password we sent you.", 30, {0.f, 170.f}, {560.f, 100.f});
    // This input is not marked secret, unlike the two password fields, so the code is entered as
    // plain text.
    engine::InputField& otp = inputField(otpPanel, "OtpInput", "One-time password", {0.f, 50.f}, false);
    engine::Button& submit = ui::button(otpPanel, "SubmitButton", "Submit", {0.f, -70.f}, {420.f, 90.f});
    engine::Button& skip = ui::button(otpPanel, "SkipButton", "Skip", {0.f, -180.f}, {420.f, 90.f});
    // Hidden only after its children are built; the view holds the panel's address and can show it
    // as a whole.
    otpPanel.setActive(false);

    // A child of the outer object and not of the form box, so hiding the form or the password box
    // does not hide this line.
    engine::Text& response = ui::label(object, "ResponseText", "", 30, {0.f, -560.f}, {640.f, 70.f});
    response.gameObject().setActive(false);

    auto& view = object.addComponent<OlderRegisterView>();
    // A widget added above reaches the view only through an assignment here; leaving one out keeps
    // that view field at its initial value.
    view.userNameField = &user;
    view.emailField = &email;
    view.passwordField = &password;
    view.confirmPasswordField = &confirm;
    view.mobileField = &mobile;
    view.referralCodeField = &referral;
    view.registerButton = &registerButton;
    view.validationText = &validation;
    view.otpPanel = &otpPanel;
    view.otpField = &otp;
    view.otpSubmitButton = &submit;
    view.otpSkipButton = &skip;
    view.referralRow = &referralRow;
    view.responseText = &response;
    return view;
}

}  // namespace com::tarnwickgames::login
