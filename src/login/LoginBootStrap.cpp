/*
 * Builds the login module's scene tree and starts the sign-in decision once that tree is awake.
 * The build function creates the root object, lays out the login and registration panels with the
 * shared shell widgets, and adds the bootstrap component at the end. When that component wakes, it
 * creates the context, wakes the hidden panel views so that they can listen, and then asks for the
 * decision. Each panel builder leaves behind a view that holds pointers to its widgets, with the
 * panel itself switched off.
 */
#include "login/LoginBootStrap.h"

#include "common/ShellWidgets.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "ioc/Context.h"
#include "ioc/SceneView.h"
#include "log/Log.h"
#include "login/LoginContext.h"
#include "login/LoginView.h"
#include "login/RegisterView.h"

namespace com::tarnwickgames::login {

void LoginBootStrap::awake() {
    if (ioc::Context::first() == nullptr) {
        logging::error("LoginBootStrap woke before the root context; sign-in cannot start");
    }
    // The false argument keeps launch() from raising the decision while the panels are still
    // asleep; its signals would otherwise go out before the login panel's mediator listens.
    setContext(ioc::makeContext<LoginContext>(this, false));
    // The panels start hidden: wake them now so their mediators hear the decision's signals.
    for (auto* view : gameObject().getComponentsInChildren<ioc::SceneView>(true)) view->wake();
    // The cast relies on the context set above being a LoginContext. This call has to stay after
    // the wake loop, because a signal raised earlier is not heard by a mediator that registers
    // later.
    static_cast<LoginContext*>(context())->verifyGuestUser();
}

namespace {

namespace ui = common::shellui;
constexpr engine::Color kError{0.72f, 0.16f, 0.16f, 1.f};
constexpr engine::Color kLink{0.2f, 0.3f, 0.45f, 1.f};

// Gives the fields of both forms one size, so callers choose only the name, hint, position and
// whether the text is secret. Row spacing depends on the height of 84: the login rows at 190 and
// 80 are 110 apart, which leaves a gap of 26, and the registration rows are 105 apart, which
// leaves 21.
engine::InputField& inputField(engine::GameObject& parent, const std::string& name, const std::string& hint,
                               engine::Vec2 position, bool secret) {
    return ui::inputField(parent, name, hint, position, {520.f, 84.f}, 32, secret);
}

// Makes an ordinary shell button and recolours it to look secondary. A button object without an
// Image keeps the colour it was built with.
engine::Button& link(engine::GameObject& parent, const std::string& name, const std::string& caption,
                     engine::Vec2 position) {
    engine::Button& button = ui::button(parent, name, caption, position, {420.f, 64.f});
    if (auto* image = button.gameObject().getComponent<engine::Image>()) image->setColor(kLink);
    return button;
}

// The error line: a red strip whose child text holds the message; hidden until a message shows.
engine::Text& errorLine(engine::GameObject& parent, engine::Vec2 position) {
    // The caller gets the child text, not the strip. Writing a message is therefore not enough to
    // show it: the strip, its parent, has to be made active too.
    engine::GameObject& strip = ui::box(parent, "ErrorMessage", position, {600.f, 70.f}, kError);
    engine::Text& text = ui::label(strip, "Text", "", 30, {0.f, 0.f}, {580.f, 60.f});
    strip.setActive(false);
    return text;
}

// Creates the whole login panel under its own canvas and then wires it to a LoginView. The canvas
// stays active and only the view object is switched off, so the mediator has to activate the view
// object, while its own canvas switch covers the case where a finished login turned the canvas
// off.
void buildLoginPanel(engine::GameObject& root) {
    engine::GameObject& canvas = ui::canvasRoot("LoginCanvas", &root, 20);
    engine::GameObject& object = ui::panel(canvas, "LoginView", {0.f, 0.f}, {1.f, 1.f}, ui::kScreen);

    engine::GameObject& background = ui::panel(object, "BGImage", {0.f, 0.f}, {1.f, 1.f}, {0.1f, 0.2f, 0.15f, 1.f});
    ui::label(background, "Title", "Stumpwell", 64, {0.f, 200.f}, {640.f, 100.f});
    background.setActive(false);

    engine::GameObject& form = ui::box(object, "LoginPanel", {0.f, 40.f}, {640.f, 820.f}, ui::kPopup);
    ui::label(form, "Title", "Sign in", 52, {0.f, 330.f}, {560.f, 80.f});
    engine::InputField& user = inputField(form, "UserNameInput", "User name", {0.f, 190.f}, false);
    engine::InputField& password = inputField(form, "PasswordInput", "Password", {0.f, 80.f}, true);
    engine::Button& login = ui::button(form, "LoginButton", "Login", {0.f, -40.f}, {520.f, 90.f});
    password.setSubmitButton(&login);  // Enter on the last field signs in
    engine::Button& registerLabel = link(form, "RegisterLabel", "New here? Register", {0.f, -160.f});
    engine::Button& forgot = link(form, "ForgotPasswordButton", "Forgot password?", {0.f, -250.f});

    // The help panel is a sibling of the form under the view object, so hiding the form alone does
    // not hide it.
    engine::GameObject& forgotPanel = ui::box(object, "ForgotPasswordPanel", {0.f, 0.f}, {620.f, 520.f}, ui::kPopup);
    ui::label(forgotPanel, "Message", "Write to our support team to reset your password.", 30, {0.f, 120.f},
              {560.f, 160.f});
    engine::Button& mail = ui::button(forgotPanel, "MailButton", "Mail support", {0.f, -40.f}, {420.f, 90.f});
    engine::Button& close = ui::button(forgotPanel, "CloseButton", "Close", {0.f, -170.f}, {420.f, 90.f});
    forgotPanel.setActive(false);

    engine::GameObject& popup = ui::box(object, "AlreadyLoggedInPopup", {0.f, 0.f}, {620.f, 420.f}, ui::kPopup);
    ui::label(popup, "Message", "This account is signed in on another device.", 30, {0.f, 80.f}, {560.f, 140.f});
    engine::Button& ok = ui::button(popup, "OkButton", "OK", {0.f, -100.f}, {300.f, 90.f});
    // Stays hidden until LoginMediator hears AlreadyLoggedInSignal and activates it.
    popup.setActive(false);

    engine::Text& error = errorLine(object, {0.f, -480.f});

    // The view only points at widgets that live below its own object. A widget added above needs
    // its pointer set here as well, or the view and its mediator cannot reach it.
    auto& view = object.addComponent<LoginView>();
    view.m_useNameInputField = &user;
    view.m_passwordInputField = &password;
    view.m_loginBtn = &login;
    view.m_registerLabelBtn = &registerLabel;
    view.m_forgotPasswordBtn = &forgot;
    view.m_forgotPasswordCloseBtn = &close;
    view.m_forgotPasswordMailBtn = &mail;
    view.m_loginresponseBtn = &ok;
    // This is the form box, not the full-screen panel. LoginMediator switches it separately from
    // the view object, and both must be active for the form to show.
    view.m_panelObj = &form;
    view.m_forgetPasswordPanel = &forgotPanel;
    view.BGImage = &background;
    view.m_alreadyLoggedPOpup = &popup;
    view.m_errorMessageText = &error;
    // Shown by the decision (OnEnableLoginPanelSignal) only when the player must sign in by hand.
    object.setActive(false);
}

// Mirrors the login panel with a RegisterView on a second canvas, without the extra popups.
void buildRegisterPanel(engine::GameObject& root) {
    engine::GameObject& canvas = ui::canvasRoot("RegisterCanvas", &root, 21);
    engine::GameObject& object = ui::panel(canvas, "RegisterView", {0.f, 0.f}, {1.f, 1.f}, ui::kScreen);
    engine::GameObject& form = ui::box(object, "RegisterPanel", {0.f, 40.f}, {640.f, 900.f}, ui::kPopup);
    ui::label(form, "Title", "Create account", 52, {0.f, 370.f}, {560.f, 80.f});
    engine::InputField& user = inputField(form, "UserNameInput", "User name", {0.f, 250.f}, false);
    engine::InputField& password = inputField(form, "PasswordInput", "Password", {0.f, 145.f}, true);
    engine::InputField& confirm = inputField(form, "ConfirmPasswordInput", "Confirm password", {0.f, 40.f}, true);
    engine::InputField& referral = inputField(form, "ReferralCodeInput", "Referral code (optional)", {0.f, -65.f},
                                              false);
    engine::Button& registerButton = ui::button(form, "RegisterButton", "Register", {0.f, -190.f}, {520.f, 90.f});
    referral.setSubmitButton(&registerButton);  // Enter on the last field sends the form
    engine::Button& loginLabel = link(form, "LoginLabel", "Have an account? Login", {0.f, -310.f});
    engine::Text& error = errorLine(object, {0.f, -520.f});

    auto& view = object.addComponent<RegisterView>();
    view.m_userNameText = &user;
    view.m_passwordText = &password;
    view.m_confirmPasswordText = &confirm;
    view.m_referralCodeText = &referral;
    view.m_registerBtn = &registerButton;
    view.m_loginLabelBtn = &loginLabel;
    view.m_errorMessgeText = &error;
    object.setActive(false);
    // Unlike the login canvas, this one starts inactive together with its panel, so showing the
    // form takes both activations: an active panel under an inactive canvas stays invisible.
    canvas.setActive(false);
}

}  // namespace

// Both builders hang their canvases below the root, which is how the bootstrap's search through
// its children finds the two views.
engine::GameObject& buildLoginModule(engine::GameObject* parent) {
    engine::GameObject& root = engine::GameObject::create("LoginBootStrap", parent);
    buildLoginPanel(root);
    buildRegisterPanel(root);
    // Last, so that the panels exist when the bootstrap wakes.
    root.addComponent<LoginBootStrap>();
    return root;
}

}  // namespace com::tarnwickgames::login
