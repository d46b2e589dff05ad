/*
 * Handles the older login form's clicks, back key and short messages, switching panels directly
 * instead of sending requests. Button listeners are added in onEnable and removed in onDisable, so
 * a disabled form does not react to clicks. Messages go through ShowResponse, which starts a
 * routine that shows the text, waits, hides it and restores the login button's size. Scene
 * pointers may be unset, and the code tests them before use.
 */
#include "login/OlderLoginView.h"

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Preferences.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "log/Log.h"
#include "login/LoginView.h"

namespace com::tarnwickgames::login {

void OlderLoginView::OnLoginClicked() {
    // The preference is written before the fields are checked, so it records the click and not a
    // successful sign-in.
    runtime().preferences().setInt("LoggedIn", 1);
    // The button shrinks to 80 percent as click feedback. When a field is empty, response() brings
    // it back to full size after its 1-second wait.
    if (loginButton != nullptr) loginButton->transform().setLocalScale({0.8f, 0.8f, 0.8f});
    if (emailField == nullptr || emailField->text().empty()) {
        ShowResponse("Enter your Username", 1.f);
    } else if (passwordField == nullptr || passwordField->text().empty()) {
        ShowResponse("Enter your Password", 1.f);
    }
    // With both fields filled the older form sends nothing: the live login panel signs in.
}

void OlderLoginView::ShowResponse(std::string message, float seconds) {
    startRoutine(response(std::move(message), seconds));
}

// The message is taken by value so that the routine's own frame holds it; a reference could
// outlive the caller's string once the routine is suspended.
engine::Routine OlderLoginView::response(std::string message, float seconds) {
    if (responseText != nullptr) {
        responseText->setText(std::move(message));
        responseText->gameObject().setActive(true);
    }
    co_await engine::seconds(seconds);
    if (responseText != nullptr) responseText->gameObject().setActive(false);
    if (loginButton != nullptr) loginButton->transform().setLocalScale({1.f, 1.f, 1.f});
}

namespace {

void show(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->setActive(shown);
}

// An unset panel counts as hidden, so OnBackPressed moves on to its next test.
bool shown(const engine::GameObject* object) { return object != nullptr && object->activeSelf(); }

}  // namespace

void OlderLoginView::OnRegisterClicked() {
    show(loginPanel, false);
    show(registerPanel, true);
}

void OlderLoginView::ShowForgotPassword(bool visible) { show(forgotPasswordPanel, visible); }

void OlderLoginView::OnMailClicked() {
    runtime().application().openURL(std::string("mailto:") + LoginView::supportMail);
}

void OlderLoginView::OnBackPressed() {
    if (runtime().application().platform() != engine::RuntimePlatform::Android) return;
    // Registration is tested before login, so backing out takes two presses: the first returns to
    // the login panel, the second shows the exit popup. The popup does not hide the login panel.
    if (shown(registerPanel)) {
        show(registerPanel, false);
        show(loginPanel, true);
    } else if (shown(loginPanel)) {
        show(exitPopup, true);
    }
}

void OlderLoginView::OnTokenReceived(const std::string& token) {
    // An empty token is dropped before the write, so it cannot replace a good one stored earlier.
    if (token.empty()) {
        logging::warn("OlderLoginView: empty push registration token ignored");
        return;
    }
    runtime().preferences().setString("PushRegistrationToken", token);
}

void OlderLoginView::OnMessageReceived(const std::string& message) {
    logging::info("OlderLoginView: push message received: " + message);
}

void OlderLoginView::update() {
    if (runtime().input().getKeyDown(engine::Key::Back)) OnBackPressed();
}

// Keeps the button as a Ref beside its listener id, so onDisable can tell whether the button still
// exists before removing the listener.
void OlderLoginView::hook(engine::Button* button, engine::Event<>::Callback callback) {
    if (button != nullptr) hooks_.emplace_back(button, button->onClick.addListener(std::move(callback)));
}

void OlderLoginView::onEnable() {
    // The login button's id is kept apart in loginHook_, so onDisable removes it separately from
    // the hooks_ list.
    if (loginButton != nullptr) loginHook_ = loginButton->onClick.addListener([this] { OnLoginClicked(); });
    hook(registerButton, [this] { OnRegisterClicked(); });
    hook(forgotPasswordButton, [this] { ShowForgotPassword(true); });
    hook(closeForgotPasswordButton, [this] { ShowForgotPassword(false); });
    hook(mailButton, [this] { OnMailClicked(); });
}

void OlderLoginView::onDisable() {
    if (loginButton != nullptr) loginButton->onClick.removeListener(loginHook_);
    for (auto& [button, id] : hooks_) {
        if (engine::Button* b = button.get()) b->onClick.removeListener(id);
    }
    hooks_.clear();
}

void OlderLoginView::remapReferences(const engine::ReferenceMap& m) {
    // The base class remaps its own references first. A pointer field added to this class needs a
    // line here too, or a copied form would keep acting on the original's widget.
    ioc::SceneView::remapReferences(m);
    emailField = m(emailField);
    passwordField = m(passwordField);
    loginButton = m(loginButton);
    loginPanel = m(loginPanel);
    registerPanel = m(registerPanel);
    loggingInText = m(loggingInText);
    loadingText = m(loadingText);
    responseText = m(responseText);
    registerButton = m(registerButton);
    forgotPasswordButton = m(forgotPasswordButton);
    closeForgotPasswordButton = m(closeForgotPasswordButton);
    mailButton = m(mailButton);
    forgotPasswordPanel = m(forgotPasswordPanel);
    exitPopup = m(exitPopup);
    profilePanel = m(profilePanel);
    // Copied entries name the original's buttons and listener ids. Dropping them keeps the copy's
    // onDisable from removing the original's listeners; the copy adds its own in onEnable.
    hooks_.clear();
}

}  // namespace com::tarnwickgames::login
