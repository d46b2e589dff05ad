// The older forms' remaining panels, driven directly (the running client never shows them): the
// login form's register, forgot-password and mail buttons, its back key and push hooks and its two
// answer handlers; the registration form's OTP submit and skip and its referral row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RootFixture.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "gamemodels/IPlayer.h"
#include "ioc/Context.h"
#include "ioc/MediationBinder.h"
#include "ioc/SceneContextView.h"
#include "log/Log.h"
#include "login/LoginContext.h"
#include "login/LoginSignals.h"
#include "login/OlderLoginMediator.h"
#include "login/OlderLoginView.h"
#include "login/OlderRegisterMediator.h"
#include "login/OlderRegisterView.h"
#include "main/MainSignals.h"

#include "MediatorProbe.h"

namespace {

using namespace com::tarnwickgames;

// The form mediators, recording themselves and their injector so a test can reach them.
using ProbeLoginMediator = testsupport::MediatorProbe<login::OlderLoginMediator>;
using ProbeRegisterMediator = testsupport::MediatorProbe<login::OlderRegisterMediator>;

// Both forms run under a login context whose bindings are swapped for probe mediators, so a test
// can call a mediator's handlers itself and take signals from its injector. The fixture builds the
// objects by hand, wires each view's fields and clears the probes' static pointers, which all
// tests in the process share. A test runs one frame before it touches the forms, then presses
// buttons, calls handlers or dispatches signals. It reads the outcome from panels, preferences,
// captured log lines, listeners or the requests held by the scripted transport.
class PanelsContext : public login::LoginContext {
public:
    using login::LoginContext::LoginContext;

protected:
    void mapBindings() override {
        // The base class maps first so that the two bindings below are made last and these views
        // get the probes. With the order turned round, the probes' static pointers could stay
        // null.
        login::LoginContext::mapBindings();
        mediationBinder().bind<login::OlderLoginView>().to<ProbeLoginMediator>();
        mediationBinder().bind<login::OlderRegisterView>().to<ProbeRegisterMediator>();
    }
};

class PanelsBootStrap : public ioc::SceneContextView {
protected:
    void awake() override { setContext(ioc::makeContext<PanelsContext>(this, false)); }
};

// Holds both forms at once under one root. A test for one form can ignore the other, but both wake
// and are mediated in the same context.
class OlderFormPanelsTest : public testsupport::RootFixture {
protected:
    // A scripted backend: the OTP command's request is read back from it.
    OlderFormPanelsTest() : testsupport::RootFixture(true) {
        // These pointers outlive a test. Without the reset, a mediator left by an earlier test
        // would pass the null checks below and then be used after its form is gone.
        ProbeLoginMediator::last = nullptr;
        ProbeRegisterMediator::last = nullptr;
        ProbeRegisterMediator::injector = nullptr;
        // A returning player: the form is prepared instead of registering a guest.
        runtime.preferences().setString("isTutorialRequest", "done");
        // The guard lives until the constructor ends, so the views wake with their fields already
        // pointing at their children. A field that is to be read on waking has to be set before
        // this scope closes.
        engine::DeferredWake wake(runtime);
        engine::GameObject& root = engine::GameObject::create("LoginBootStrap");
        root.addComponent<PanelsBootStrap>();

        engine::GameObject& form = root.addUiChild("OlderLoginView");
        login = &form.addComponent<login::OlderLoginView>();
        login->emailField = &form.addUiChild("Email").addComponent<engine::InputField>();
        login->passwordField = &form.addUiChild("Password").addComponent<engine::InputField>();
        login->loginButton = &form.addUiChild("LoginButton").addComponent<engine::Button>();
        login->responseText = &form.addUiChild("ResponseText").addComponent<engine::Text>();
        login->loginPanel = &form.addUiChild("LoginPanel");
        login->registerPanel = &form.addUiChild("RegisterPanel");
        login->registerButton = &form.addUiChild("RegisterButton").addComponent<engine::Button>();
        login->forgotPasswordButton = &form.addUiChild("ForgotPasswordButton").addComponent<engine::Button>();
        login->forgotPasswordPanel = &form.addUiChild("ForgotPasswordPanel");
        // The close and mail buttons are children of the forgot-password panel, not of the form,
        // so hiding that panel hides them too.
        login->closeForgotPasswordButton =
            &login->forgotPasswordPanel->addUiChild("CloseButton").addComponent<engine::Button>();
        login->mailButton = &login->forgotPasswordPanel->addUiChild("MailButton").addComponent<engine::Button>();
        login->exitPopup = &form.addUiChild("ExitPopup");
        login->profilePanel = &form.addUiChild("ProfilePanel");
        // These three start hidden, so a test that later finds one active knows the form opened
        // it. The login and register panels are left as created, because the first test expects
        // the form itself to show one and hide the other.
        login->forgotPasswordPanel->setActive(false);
        login->exitPopup->setActive(false);
        login->profilePanel->setActive(false);

        engine::GameObject& reg = root.addUiChild("OlderRegisterView");
        registration = &reg.addComponent<login::OlderRegisterView>();
        registration->otpPanel = &reg.addUiChild("OtpPanel");
        registration->otpField = &registration->otpPanel->addUiChild("OtpField").addComponent<engine::InputField>();
        registration->otpSubmitButton =
            &registration->otpPanel->addUiChild("SubmitButton").addComponent<engine::Button>();
        registration->otpSkipButton = &registration->otpPanel->addUiChild("SkipButton").addComponent<engine::Button>();
        registration->referralRow = &reg.addUiChild("ReferralRow");
        // Hidden here so that finding the row active after the first frame proves that the form
        // switched it on.
        registration->referralRow->setActive(false);
        registration->responseText = &reg.addUiChild("ResponseText").addComponent<engine::Text>();
    }

    // One full press takes two frames, one with the key down and one with it up. The release
    // matters when a test calls this twice: the second call is then a new press and not a key
    // still held.
    void pressBack() {
        runtime.input().keyDown(engine::Key::Back);
        frames(1);
        runtime.input().keyUp(engine::Key::Back);
        frames(1);
    }

    login::OlderLoginView* login = nullptr;
    login::OlderRegisterView* registration = nullptr;
};

// The first two panel checks cover the state the form sets by itself at start. After that each
// press is checked at once with no frame in between, so the buttons' handlers have to act within
// the press.
TEST_F(OlderFormPanelsTest, TheLoginFormsButtonsSwitchItsPanelsAndOpenTheSupportMail) {
    frames(1);
    ASSERT_NE(ProbeLoginMediator::last, nullptr);
    EXPECT_TRUE(login->loginPanel->activeSelf());
    EXPECT_FALSE(login->registerPanel->activeSelf());

    login->forgotPasswordButton->press();
    EXPECT_TRUE(login->forgotPasswordPanel->activeSelf());
    login->mailButton->press();
    // The count is asserted, not just expected, because front() on an empty list would be
    // undefined behaviour.
    ASSERT_EQ(runtime.application().openedUrls().size(), 1u);
    // A search for the last match limited to position 0 is a test for a prefix: it gives 0 only if
    // the address starts with the scheme.
    EXPECT_EQ(runtime.application().openedUrls().front().rfind("mailto:", 0), 0u);
    login->closeForgotPasswordButton->press();
    EXPECT_FALSE(login->forgotPasswordPanel->activeSelf());

    login->registerButton->press();
    EXPECT_TRUE(login->registerPanel->activeSelf());
    EXPECT_FALSE(login->loginPanel->activeSelf());
}

// The platform is set before the first frame so that the form starts out on Android. The back key
// works in steps: with the register panel open, the first press only returns to the login panel,
// and the exit popup needs a second press from there.
TEST_F(OlderFormPanelsTest, OnAndroidTheBackKeyClosesRegistrationThenOffersTheExitPopup) {
    runtime.application().setPlatform(engine::RuntimePlatform::Android);
    frames(1);
    login->registerButton->press();
    pressBack();
    EXPECT_FALSE(login->registerPanel->activeSelf());
    EXPECT_TRUE(login->loginPanel->activeSelf());
    EXPECT_FALSE(login->exitPopup->activeSelf());
    pressBack();
    EXPECT_TRUE(login->exitPopup->activeSelf());
}

// The counterpart of the Android test: the login panel is in front, where a press would open the
// popup on Android, so the platform alone makes the difference.
TEST_F(OlderFormPanelsTest, ElsewhereTheBackKeyDoesNothing) {
    runtime.application().setPlatform(engine::RuntimePlatform::LinuxPlayer);
    frames(1);
    pressBack();
    EXPECT_FALSE(login->exitPopup->activeSelf());
}

TEST_F(OlderFormPanelsTest, APushTokenIsKeptAndAnEmptyOneOrAMessageIsOnlyLogged) {
    frames(1);
    // Capturing starts after the form's first frame, so the log lines checked below come from the
    // push hooks and not from start-up.
    logging::Capture capture;
    login->OnTokenReceived("token-1");
    EXPECT_EQ(runtime.preferences().getString("PushRegistrationToken"), "token-1");
    // The empty token must not overwrite the stored one, so the preference still reads token-1
    // after both calls.
    login->OnTokenReceived("");
    EXPECT_EQ(runtime.preferences().getString("PushRegistrationToken"), "token-1");
    EXPECT_TRUE(capture.contains("empty push registration token", logging::Level::Warning));
    login->OnMessageReceived("hello");
    EXPECT_TRUE(capture.mentions("hello"));
}

TEST_F(OlderFormPanelsTest, ASuccessfulSignInOpensTheProfileFormOrLoadsTheMainMenu) {
    frames(1);
    ASSERT_NE(ProbeLoginMediator::last, nullptr);
    std::vector<std::pair<std::string, bool>> loads;
    // The listener is held in a named variable because it is scoped: it stays attached as long as
    // the variable lives. As a discarded temporary it would be gone before the first answer.
    auto hook = get<main::LoadSceneAsyncRequestSignal>()->scoped(
        [&](const std::string& scene, const bool& additive) { loads.emplace_back(scene, additive); });
    auto player = get<gamemodels::IPlayer>();

    logging::Capture capture;
    // The failed answer goes first, while the login panel is still open. After a success the panel
    // is hidden, and the check that it stays would mean nothing.
    ProbeLoginMediator::last->OnLoginResponse({common::EnumServiceResponse::FAILURE, ""});
    EXPECT_TRUE(login->loginPanel->activeSelf()) << "a failed answer keeps the form";
    EXPECT_TRUE(capture.contains("not a success", logging::Level::Warning));

    // The player's style flag decides where a success leads. With false the profile panel replaces
    // the login panel and no scene is requested.
    player->setPlayerStyle(false);
    ProbeLoginMediator::last->OnLoginResponse({common::EnumServiceResponse::SUCCESS, ""});
    EXPECT_FALSE(login->loginPanel->activeSelf());
    EXPECT_TRUE(login->profilePanel->activeSelf());
    EXPECT_TRUE(loads.empty());

    // With the flag true the same answer requests exactly one scene, loaded in place of the
    // current one since the additive flag is false.
    player->setPlayerStyle(true);
    ProbeLoginMediator::last->OnLoginResponse({common::EnumServiceResponse::SUCCESS, ""});
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads.front(), std::make_pair(std::string("_MainMenu"), false));
}

TEST_F(OlderFormPanelsTest, APlayerRecordAnswerReportsFailureOrAsksForThePlayersDetails) {
    frames(1);
    ASSERT_NE(ProbeLoginMediator::last, nullptr);
    int asks = 0;
    auto hook = get<main::GetPlayerInfoRequestSignal>()->scoped([&] { ++asks; });
    ProbeLoginMediator::last->OnGetLoginResponse(false);
    EXPECT_EQ(login->responseText->text(), "Invalid Username or Password");
    EXPECT_EQ(asks, 0);
    // At sixty frames a second, 70 frames are about 1.17 seconds, enough for the refusal text to
    // be hidden again. The object is switched off, so the check reads its active state and not its
    // text.
    frames(70);
    EXPECT_FALSE(login->responseText->gameObject().activeSelf());
    ProbeLoginMediator::last->OnGetLoginResponse(true);
    EXPECT_EQ(asks, 1);
}

TEST_F(OlderFormPanelsTest, TheOtpPanelSubmitsATypedPasswordAndSkipHidesTheForm) {
    frames(1);
    ASSERT_NE(ProbeRegisterMediator::injector, nullptr);
    std::vector<std::string> sent;
    // The signal is taken from the mediator's own injector so that the listener hangs on the
    // instance the form dispatches.
    auto hook = ProbeRegisterMediator::injector->get<login::OtpRequestSignal>()->scoped(
        [&](const common::Otp& otp) { sent.push_back(otp.otp); });

    logging::Capture capture;
    // Nothing has been typed yet, so this press covers the empty field: a warning is logged and no
    // signal is raised.
    registration->otpSubmitButton->press();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(capture.contains("empty field", logging::Level::Warning));

    registration->otpField->setText("123456");
    registration->otpSubmitButton->press();
    EXPECT_EQ(sent, std::vector<std::string>{"123456"});
    // The signal is raised within the press, but the request is looked for on the transport only
    // after a frame has run.
    frames(1);
    int otpRequests = 0;
    // The comparison yields 0 or 1, so the sum counts the matching requests and passes over
    // whatever else the context has sent.
    for (const auto& request : transport->sent()) otpRequests += request.eventKey == "ValidateQuorvOTP";
    EXPECT_EQ(otpRequests, 1) << "the OTP command hands the password to the service";

    registration->otpSkipButton->press();
    EXPECT_FALSE(registration->gameObject().activeSelf());
    EXPECT_EQ(sent.size(), 1u) << "skipping sends nothing";
}

TEST_F(OlderFormPanelsTest, TheReferralRowIsOfferedForCricketOnlyAndAnOtpAnswerShowsForTwoSeconds) {
    frames(1);
    ASSERT_NE(ProbeRegisterMediator::last, nullptr);
    // No test code has asked for the row yet, so the form offered it at start. The next call with
    // another game's name takes it away again.
    EXPECT_TRUE(registration->referralRow->activeSelf());
    registration->ShowReferralRow("Football");
    EXPECT_FALSE(registration->referralRow->activeSelf());

    // Dispatching the signal, instead of calling a handler, also proves that the form listens for
    // the answer.
    ProbeRegisterMediator::injector->get<login::OtpResponseSignal>()->dispatch(false);
    EXPECT_EQ(registration->responseText->text(), "OTP verification failed");
    // The two waits bracket the two seconds: after 60 frames, one second, the text is still up,
    // and after 130 in all, about 2.17 seconds, it is gone.
    frames(60);
    EXPECT_TRUE(registration->responseText->gameObject().activeSelf());
    frames(70);
    EXPECT_FALSE(registration->responseText->gameObject().activeSelf());
}

}  // namespace
