#pragma once
// The login panel: user name and password, login, the link to registration, the forgot-password
// panel with its support-mail link and the already-logged-in popup. Its mediator hands it the
// signals it raises (views are not injected).

#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ioc/SceneView.h"
#include "ioc/Signal.h"
#include "login/FormData.h"
#include "login/LoginSignals.h"
#include "spalsh/EnableSplashSignal.h"

namespace com::tarnwickgames::login {

class LoginView : public ioc::SceneView {
public:
    LoginView() = default;
    // Its button hooks and links point at itself: a copy would share them, so none is made.
    LoginView(const LoginView&) = delete;
    LoginView& operator=(const LoginView&) = delete;


    engine::Ref<engine::InputField> m_useNameInputField;
    engine::Ref<engine::InputField> m_passwordInputField;
    engine::Ref<engine::Button> m_loginBtn;
    engine::Ref<engine::Button> m_registerLabelBtn;
    engine::Ref<engine::Button> m_forgotPasswordBtn;
    engine::Ref<engine::Button> m_forgotPasswordCloseBtn;
    engine::Ref<engine::Button> m_forgotPasswordMailBtn;
    engine::Ref<engine::Button> m_loginresponseBtn;
    engine::Ref<engine::GameObject> m_panelObj;
    engine::Ref<engine::GameObject> m_forgetPasswordPanel;
    engine::Ref<engine::GameObject> BGImage;
    engine::Ref<engine::GameObject> m_alreadyLoggedPOpup;
    engine::Ref<engine::Text> m_errorMessageText;

    // Raised by the login button with a LoginFormData once both fields are filled.
    ioc::Signal<FormDataPtr> onLoginClickSignal;
    // The last push token received while the view lived.
    std::string pushRegistrationId;

    // The support address of the forgot-password mail link.
    static constexpr const char* supportMail = "support@stumpwell.example";
    // How long an error text stays up, in seconds.
    static constexpr float errorSeconds = 2.f;

    // The signals the view raises; set by its mediator when it registers.
    struct Signals {
        std::shared_ptr<OnEnableRegisterPanelSignal> onEnableRegisterPanel;
        std::shared_ptr<LoginRequestSignal> loginRequest;
        std::shared_ptr<spalsh::EnableSplashSignal> enableSplash;
    };
    void setSignals(Signals signals) { signals_ = std::move(signals); }

    // Shows `text` in the error line for two seconds.
    void showError(const std::string& text);
    // Empties both input fields.
    void clearFields();


protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void onLoginClicked();
    void onRegisterClicked();
    void relogin();
    void onPushToken(const std::string& token);

    Signals signals_;
    // Present while the view listens to push tokens; the device's handler holds only a weak link.
    std::shared_ptr<LoginView*> pushLink_;
    unsigned errorRun_ = 0;
    struct Hook {
        engine::Ref<engine::Button> button;
        engine::ListenerId id{};
    };
    std::vector<Hook> hooks_;
};

}  // namespace com::tarnwickgames::login
