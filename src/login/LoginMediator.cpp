/*
 * Connects the login panel to the rest of the module. A click on the form is remembered for
 * analytics and passed on for validation; signals coming back show or hide the panel, raise the
 * signed-in-elsewhere popup, or report how the login ended. Registration also resets two
 * preferences and follows push messages that carry a notification type. The panel, its inner form
 * and the parent canvas are separate switches, and the handlers keep them in step.
 */
#include "login/LoginMediator.h"

#include "engine/Canvas.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "hosting/Host.h"
#include "ioc/Injector.h"
#include "log/Log.h"
#include "login/LoginDefaults.h"

namespace com::tarnwickgames::login {

// Also collects the signals the view itself needs; onRegister hands them over before any click is
// listened for.
void LoginMediator::inject(ioc::Injector& in) {
    onValidateLoginFormSignal = in.get<OnValidateLoginFormSignal>();
    initializeScenesSignal = in.get<async::InitializeScenesSignal>();
    gameStateHandler = in.get<async::IGameStateHandler>();
    viewSignals.onEnableRegisterPanel = in.get<OnEnableRegisterPanelSignal>();
    viewSignals.loginRequest = in.get<LoginRequestSignal>();
    viewSignals.enableSplash = in.get<spalsh::EnableSplashSignal>();
}

void LoginMediator::onRegister() {
    view().setSignals(viewSignals);
    formListener = view().onLoginClickSignal.scoped([this](const FormDataPtr& form) { onLoginClick(form); });
    engine::Preferences& prefs = engine::Runtime::current().preferences();
    prefs.setString("notificationType", "");
    prefs.setInt("ReLogin", 0);

    // Falls back to the shared listeners while the host has not started; a started host brings its
    // own client, whose listeners are used instead.
    backend::PushListeners* pushes = &backend::PushListeners::shared();
    if (auto& host = engine::Runtime::current().service<hosting::Host>(); host.started()) {
        pushes = &host.client()->pushes();
    }
    // The handler captures nothing, so it does not depend on this object. Messages with another
    // code are ignored, and one without a type leaves the stored value alone.
    statusPushes = pushes->scriptMessage.join([](const backend::PushMessage& push) {
        if (push.extCode() != "PushNotificationStatus") return;
        if (auto type = push.data().getString("type")) {
            engine::Runtime::current().preferences().setString("notificationType", *type);
        }
    });

    listenTo<OnEnableLoginPanelSignal>(&LoginMediator::onEnableLoginPanel);
    listenTo<ShowLoginpanelSignal>(&LoginMediator::onShowLoginpanel);
    listenTo<AlreadyLoggedInSignal>(&LoginMediator::onAlreadyLoggedIn);
    listenTo<LoginResponseSignal>(&LoginMediator::onLoginSuccess);
}

// Assigning empty handles drops the form and push subscriptions made in onRegister.
void LoginMediator::onRemove() {
    formListener = {};
    statusPushes = {};
}

void LoginMediator::onLoginClick(const FormDataPtr& form) {
    // Kept because the login response carries only a success flag, not the name. A form of another
    // type leaves the earlier name in place but is still passed on.
    if (const auto* login = dynamic_cast<const LoginFormData*>(form.get())) userName = login->userName;
    onValidateLoginFormSignal->dispatch(form);
}

void LoginMediator::setCanvasActive(bool active) {
    if (engine::GameObject* canvas = view().gameObject().parent()) canvas->setActive(active);
}

// Sets the view object, the form and the canvas together, since an inactive parent would hide the
// rest. The fields are cleared on hiding as well, so typed text does not remain. Only showing
// changes the game state; hiding leaves it to others.
void LoginMediator::onEnableLoginPanel(bool show) {
    view().gameObject().setActive(show);
    if (view().m_panelObj) view().m_panelObj->setActive(show);
    view().clearFields();
    setCanvasActive(show);
    if (show) gameStateHandler->SetState(gamemodels::States::LoginState);
}

void LoginMediator::onShowLoginpanel() {
    engine::GameObject* object = view().gameObject().parent();
    if (object == nullptr) return;
    if (auto* canvas = object->getComponent<engine::Canvas>()) {
        // The canvas ends up enabled whatever its state was before.
        canvas->setEnabled(false);
        canvas->setEnabled(true);
    }
}

void LoginMediator::onAlreadyLoggedIn() {
    if (view().m_alreadyLoggedPOpup) view().m_alreadyLoggedPOpup->setActive(true);
    if (view().BGImage) view().BGImage->setActive(false);
}

void LoginMediator::onLoginSuccess(bool success) {
    // Empty when no form was submitted, as with an automatic login.
    const std::string name = userName.value_or("");
    if (success) {
        analyticsEvent("response_login_success", {{"username", name}});
        // Scene loading is requested before the canvas is switched off.
        initializeScenesSignal->dispatch();
        setCanvasActive(false);
        return;
    }
    analyticsEvent("response_login_failure", {{"username", name}, {"failuremessage", "Invalid UserName or Password"}});
    view().gameObject().setActive(true);
    if (view().m_panelObj) view().m_panelObj->setActive(true);
    // The fields are cleared first so that the message is the last thing written to the panel.
    view().clearFields();
    view().showError("Invalid UserName or Password");
}

}  // namespace com::tarnwickgames::login
