/*
 * Runs the registration panel: it hooks the buttons on awake, checks the entries on a click and
 * raises a form only when they pass. A failed check goes to the error line instead, which hides
 * itself after a delay. The hooks made in awake are kept so that onDestroy can remove the same
 * listeners.
 */
#include "login/RegisterView.h"

#include "login/LoginDefaults.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::login {

std::optional<std::string> RegisterView::check(const std::string& userName, const std::string& password,
                                               const std::string& confirmation) {
    // The first failure ends the check, so one message shows at a time. User "ravi" with password
    // "abc12" and no confirmation gets the password length message, because 5 <= 5 is tested
    // before the confirmation.
    if (userName.empty()) return "Enter Username";
    if (userName.size() >= 16) return "Username should be less than 15 characters";
    if (password.empty()) return "Enter Password";
    if (password.size() <= 5) return "Password must have 6 characters";
    if (confirmation.empty()) return "Enter Confirm Password";
    if (confirmation != password) return "Password and Confirm Password should be same";
    return std::nullopt;
}

void RegisterView::awake() {
    ioc::SceneView::awake();
    if (m_registerBtn) hooks_.push_back({m_registerBtn, m_registerBtn->onClick.addListener([this] { onRegisterClicked(); })});
    if (m_loginLabelBtn) {
        hooks_.push_back({m_loginLabelBtn, m_loginLabelBtn->onClick.addListener([this] { onLoginLabelClicked(); })});
    }
    analyticsEvent("load_register_scene", {{"pushRegistrationId", pushRegistrationToken()}});
}

void RegisterView::onDestroy() {
    for (auto& h : hooks_) {
        // A reference that no longer leads to a button is skipped.
        if (h.button) h.button->onClick.removeListener(h.id);
    }
    hooks_.clear();
    ioc::SceneView::onDestroy();
}

void RegisterView::onRegisterClicked() {
    // A field not linked in the scene reads as empty text, so a missing required field fails its
    // check like a blank one. The referral code is not checked and may be empty.
    auto text = [](const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); };
    const std::string user = text(m_userNameText);
    const std::string password = text(m_passwordText);
    const std::string confirmation = text(m_confirmPasswordText);
    analyticsEvent("click_register", {{"username", user}});
    if (auto problem = check(user, password, confirmation)) {
        showError(*problem);
        return;
    }
    auto form = std::make_shared<RegisterFormData>();
    form->userName = user;
    form->password = password;
    form->reedemCode = text(m_referralCodeText);
    form->confirmPassword = confirmation;
    onFormValidateRequestSignal.dispatch(form);
}

void RegisterView::onLoginLabelClicked() {
    // The signal is null until the mediator registers; the panel hides in either case.
    if (onEnableLoginPanelSignal) onEnableLoginPanelSignal->dispatch(true);
    gameObject().setActive(false);
}

void RegisterView::showError(const std::string& text) {
    if (!m_errorMessgeText) return;
    m_errorMessgeText->setText(text);
    engine::GameObject* holder = m_errorMessgeText->gameObject().parent();
    // The parent is switched so that whatever surrounds the text shows and hides with it; a text
    // without a parent is switched itself.
    if (holder == nullptr) holder = &m_errorMessgeText->gameObject();
    holder->setActive(true);
    // Numbers each message so that an older timer cannot hide a newer one. With errors at 0 and 1
    // seconds, the first timer fires at 2 with run 1 against errorRun_ 2 and does nothing; the
    // second hides the line at 3.
    const unsigned run = ++errorRun_;
    engine::Ref<engine::GameObject> target(holder);
    tween::delayedCall(
        2.f,
        [this, run, target] {
            if (run == errorRun_ && target) target->setActive(false);
        },
        &gameObject());
}

}  // namespace com::tarnwickgames::login
