/*
 * Wires the login panel's buttons once in awake and, on enable, empties the form, tries a
 * requested automatic sign-in and starts listening for push tokens. A filled form leaves through
 * onLoginClickSignal, while the automatic path skips the form and dispatches loginRequest itself,
 * so setSignals has to run before onEnable for that path to send anything. Lifetimes come in two
 * pairs: button hooks last from awake to onDestroy, the push link from onEnable to onDisable.
 */
#include "login/LoginView.h"

#include "Utitlity/SaveSystem.h"
#include "common/AnalyticsFunctions.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "hosting/Host.h"
#include "login/LoginDefaults.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::login {
namespace {

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

void LoginView::awake() {
    ioc::SceneView::awake();
    // Skips a button the scene leaves unset and stores the listener id beside its button, because
    // onDestroy needs both to take the listener off again.
    auto hook = [this](const engine::Ref<engine::Button>& button, std::function<void()> action) {
        if (!button) return;
        hooks_.push_back({button, button->onClick.addListener(std::move(action))});
    };
    hook(m_loginBtn, [this] { onLoginClicked(); });
    hook(m_registerLabelBtn, [this] { onRegisterClicked(); });
    hook(m_forgotPasswordBtn, [this] {
        setActive(m_forgetPasswordPanel, true);
        analyticsEvent("click_forgot_password", {{"pushRegistrationId", pushRegistrationId}});
    });
    hook(m_forgotPasswordCloseBtn, [this] { setActive(m_forgetPasswordPanel, false); });
    hook(m_forgotPasswordMailBtn, [this] {
        engine::Runtime::current().application().openURL(std::string("mailto:") + supportMail);
        analyticsEvent("click_forgot_password_mail", {{"pushRegistrationId", pushRegistrationId}});
    });
    // Closing the popup also reverses what relogin set up for an automatic sign-in: the background
    // goes off and the panel comes back, with empty fields.
    hook(m_loginresponseBtn, [this] {
        clearFields();
        setActive(m_alreadyLoggedPOpup, false);
        setActive(BGImage, false);
        setActive(m_panelObj, true);
    });
}

void LoginView::onDestroy() {
    for (auto& h : hooks_) {
        // The button may already be gone when the view is destroyed, so the reference is tested
        // before use.
        if (h.button) h.button->onClick.removeListener(h.id);
    }
    hooks_.clear();
    pushLink_.reset();
    ioc::SceneView::onDestroy();
}

void LoginView::onEnable() {
    clearFields();
    relogin();
    // A fresh link on each enable makes handlers from an earlier enable expire: their weak link no
    // longer locks, so only the newest one reaches onPushToken.
    pushLink_ = std::make_shared<LoginView*>(this);
    if (auto* runtime = engine::Runtime::currentOrNull()) {
        auto& host = runtime->service<hosting::Host>();
        if (host.started() && host.device()) {
            std::weak_ptr<LoginView*> link = pushLink_;
            host.device()->push.onToken([link](const std::string& token) {
                if (auto view = link.lock()) (*view)->onPushToken(token);
            });
            // Push messages are not handled here; the backend's status pushes reach the mediator.
        }
    }
    common::AnalyticsFunctions::InitializeAnalytics("load_login_scene", "noInputs", "");
}

void LoginView::onDisable() { pushLink_.reset(); }

// Runs the one-shot automatic sign-in when the "ReLogin" preference is 1. The flag is reset before
// anything else happens, so a failed attempt is not repeated at the next enable.
void LoginView::relogin() {
    engine::Preferences& prefs = engine::Runtime::current().preferences();
    if (prefs.getInt("ReLogin") != 1) return;
    prefs.setInt("ReLogin", 0);
    if (signals_.enableSplash) signals_.enableSplash->dispatch(spalsh::SplashType::SplashLoader, true);
    auto record = Utitlity::SaveSystem::LoadPlayer();
    if (!record) {
        // Nothing to sign in with (a guest, or an unreadable file): give the player the form
        // instead of leaving the loader over an empty background.
        if (signals_.enableSplash) signals_.enableSplash->dispatch(spalsh::SplashType::SplashLoader, false);
        setActive(BGImage, false);
        setActive(m_panelObj, true);
        return;
    }
    // The file is written only when the flag changes, so a record already marked as not new costs
    // no save.
    if (record->newPlayer) {
        record->newPlayer = false;
        Utitlity::SaveSystem::SavePlayer(*record);
    }
    // The form stays hidden behind the background while the request runs. The loader raised above
    // is not lowered on this path.
    setActive(BGImage, true);
    setActive(m_panelObj, false);
    if (signals_.loginRequest) {
        // A record without an e-mail or password still sends the request, with an empty string in
        // that place; the checks of onLoginClicked do not apply here.
        signals_.loginRequest->dispatch(
            makeLogin(record->email.value_or(""), record->password.value_or(""), common::LoginType::Player));
    }
}

void LoginView::onPushToken(const std::string& token) {
    engine::Runtime::current().preferences().setString("PushRegistrationToken", token);
    pushRegistrationId = token;
    analyticsEvent("update_push_registration_id", {{"pushRegistrationId", token}});
}

void LoginView::onLoginClicked() {
    const std::string user = m_useNameInputField ? m_useNameInputField->text() : std::string();
    const std::string password = m_passwordInputField ? m_passwordInputField->text() : std::string();
    // An unset field counts as empty, and the first failing check ends the click: with both fields
    // empty only "Enter Username" is shown.
    if (user.empty()) {
        showError("Enter Username");
        return;
    }
    if (password.empty()) {
        showError("Enter Password");
        return;
    }
    analyticsEvent("click_login", {{"username", user}});
    onLoginClickSignal.dispatch(std::make_shared<LoginFormData>(user, password));
}

void LoginView::onRegisterClicked() {
    if (signals_.onEnableRegisterPanel) signals_.onEnableRegisterPanel->dispatch(true);
    gameObject().setActive(false);
    setActive(m_panelObj, false);
    clearFields();
    analyticsEvent("click_register_interest", {{"pushRegistrationId", pushRegistrationId}});
}

void LoginView::clearFields() {
    if (m_useNameInputField) m_useNameInputField->setText("");
    if (m_passwordInputField) m_passwordInputField->setText("");
}

void LoginView::showError(const std::string& text) {
    if (!m_errorMessageText) return;
    m_errorMessageText->setText(text);
    // The text's parent is switched, so whatever surrounds the message appears and disappears with
    // it; a text without a parent is switched itself.
    engine::GameObject* holder = m_errorMessageText->gameObject().parent();
    if (holder == nullptr) holder = &m_errorMessageText->gameObject();
    holder->setActive(true);
    // A newer message restarts the two seconds.
    const unsigned run = ++errorRun_;
    engine::Ref<engine::GameObject> target(holder);
    tween::delayedCall(
        errorSeconds,
        [this, run, target] {
            // Only the latest message may hide the line. With errors at 0 s and 1.5 s, the first
            // call at 2 s holds run 1 while errorRun_ is 2 and does nothing; the second hides the
            // line at 3.5 s.
            if (run == errorRun_ && target) target->setActive(false);
        },
        &gameObject());
}

}  // namespace com::tarnwickgames::login
