#pragma once
// The older login form (kept for the login context's bindings; the live panels replace it): e-mail
// and password, a login button, and the "logging in", loading and response texts.

#include "engine/Event.h"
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

    // Login button: marks "LoggedIn" and checks the fields (an empty one is reported for 1 second).
    void OnLoginClicked();
    // Shows `message` in the response text for `seconds`, then returns the login button to full size.
    void ShowResponse(std::string message, float seconds);

    // Points a copy at its own children.
    void remapReferences(const engine::ReferenceMap& m) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine response(std::string message, float seconds);
    engine::ListenerId loginHook_{};
};

}  // namespace com::tarnwickgames::login
