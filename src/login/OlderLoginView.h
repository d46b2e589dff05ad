#pragma once
// The older login form (kept for the login context's bindings; the live panels replace it): e-mail
// and password, a login button, the registration and forgot-password panels, an exit popup, and the
// "logging in", loading and response texts.

#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ioc/SceneView.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace com::tarnwickgames::login {

class OlderLoginView : public ioc::SceneView {
public:
    // Scene values.
    engine::InputField* emailField = nullptr;
    engine::InputField* passwordField = nullptr;
    engine::Button* loginButton = nullptr;
    engine::GameObject* loginPanel = nullptr;
    engine::GameObject* registerPanel = nullptr;
    engine::GameObject* loggingInText = nullptr;
    engine::GameObject* loadingText = nullptr;
    engine::Text* responseText = nullptr;
    engine::Button* registerButton = nullptr;
    engine::Button* forgotPasswordButton = nullptr;
    engine::Button* closeForgotPasswordButton = nullptr;
    engine::Button* mailButton = nullptr;
    engine::GameObject* forgotPasswordPanel = nullptr;
    engine::GameObject* exitPopup = nullptr;
    // The first-time profile form, opened after a sign-in when no playing style is set.
    engine::GameObject* profilePanel = nullptr;

    // Login button: marks "LoggedIn" and checks the fields (an empty one is reported for 1 second).
    void OnLoginClicked();
    // Shows `message` in the response text for `seconds`, then returns the login button to full size.
    void ShowResponse(std::string message, float seconds);
    // Register button: the registration panel replaces the login panel.
    void OnRegisterClicked();
    // Forgot-password buttons: show or hide their panel.
    void ShowForgotPassword(bool shown);
    // Mail button: opens the support mail link.
    void OnMailClicked();
    // Back key (Android only): closes the registration panel, or on the login panel shows the exit popup.
    void OnBackPressed();
    // A push registration token: kept in the "PushRegistrationToken" preference.
    void OnTokenReceived(const std::string& token);
    // A push message: only noted in the log.
    void OnMessageReceived(const std::string& message);

    // Points a copy at its own children.
    void remapReferences(const engine::ReferenceMap& m) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    engine::Routine response(std::string message, float seconds);
    void hook(engine::Button* button, engine::Event<>::Callback callback);

    engine::ListenerId loginHook_{};
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> hooks_;
};

}  // namespace com::tarnwickgames::login
