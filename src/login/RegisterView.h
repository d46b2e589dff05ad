#pragma once
// The registration panel: user name, password, confirmation and referral code, with the form
// checks. Its mediator hands it the signal it raises.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "ioc/SceneView.h"
#include "ioc/Signal.h"
#include "login/FormData.h"
#include "login/LoginSignals.h"

namespace com::tarnwickgames::login {

class RegisterView : public ioc::SceneView {
public:
    RegisterView() = default;
    // Its button hooks and links point at itself: a copy would share them, so none is made.
    RegisterView(const RegisterView&) = delete;
    RegisterView& operator=(const RegisterView&) = delete;

    engine::Ref<engine::InputField> m_userNameText;
    engine::Ref<engine::InputField> m_passwordText;
    engine::Ref<engine::InputField> m_confirmPasswordText;
    engine::Ref<engine::InputField> m_referralCodeText;
    engine::Ref<engine::Button> m_registerBtn;
    engine::Ref<engine::Button> m_loginLabelBtn;
    engine::Ref<engine::Text> m_errorMessgeText;

    // Raised by the register button with a RegisterFormData once the form passed its checks.
    ioc::Signal<FormDataPtr> onFormValidateRequestSignal;

    // Set by the mediator when it registers.
    std::shared_ptr<OnEnableLoginPanelSignal> onEnableLoginPanelSignal;

    // The first failing check of a form, in order; none when the form is complete.
    static std::optional<std::string> check(const std::string& userName, const std::string& password,
                                            const std::string& confirmation);

    // Shows `text` in the error line for two seconds.
    void showError(const std::string& text);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void onRegisterClicked();
    void onLoginLabelClicked();

    unsigned errorRun_ = 0;
    struct Hook {
        engine::Ref<engine::Button> button;
        engine::ListenerId id{};
    };
    std::vector<Hook> hooks_;
};

}  // namespace com::tarnwickgames::login
