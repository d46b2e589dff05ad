#include "login/OlderLoginView.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Preferences.h"
#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace com::tarnwickgames::login {

void OlderLoginView::OnLoginClicked() {
    runtime().preferences().setInt("LoggedIn", 1);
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

engine::Routine OlderLoginView::response(std::string message, float seconds) {
    if (responseText != nullptr) {
        responseText->setText(std::move(message));
        responseText->gameObject().setActive(true);
    }
    co_await engine::seconds(seconds);
    if (responseText != nullptr) responseText->gameObject().setActive(false);
    if (loginButton != nullptr) loginButton->transform().setLocalScale({1.f, 1.f, 1.f});
}

void OlderLoginView::onEnable() {
    if (loginButton != nullptr) loginHook_ = loginButton->onClick.addListener([this] { OnLoginClicked(); });
}

void OlderLoginView::onDisable() {
    if (loginButton != nullptr) loginButton->onClick.removeListener(loginHook_);
}

void OlderLoginView::remapReferences(const engine::ReferenceMap& m) {
    ioc::SceneView::remapReferences(m);
    emailField = m(emailField);
    passwordField = m(passwordField);
    loginButton = m(loginButton);
    loginPanel = m(loginPanel);
    registerPanel = m(registerPanel);
    loggingInText = m(loggingInText);
    loadingText = m(loadingText);
    responseText = m(responseText);
}

}  // namespace com::tarnwickgames::login
