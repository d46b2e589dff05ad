// The older registration form built by its build function under the login context, on the embedded
// backend: its register button's checks, the request a complete form raises (sent by the live
// registration command) and its registration-answer handler.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RootFixture.h"
#include "Utitlity/SaveSystem.h"
#include "backend/Request.h"
#include "data/IPlayer.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "ioc/Context.h"
#include "ioc/MediationBinder.h"
#include "ioc/SceneContextView.h"
#include "log/Log.h"
#include "login/LoginContext.h"
#include "login/LoginSignals.h"
#include "login/OlderRegisterForm.h"
#include "login/OlderRegisterMediator.h"
#include "login/OlderRegisterView.h"
#include "notification/SendFailureMessageSignal.h"

#include "MediatorProbe.h"

namespace {

using namespace com::tarnwickgames;

// The form's mediator, recording itself and its injector so a test can reach them.
using ProbeMediator = testsupport::MediatorProbe<login::OlderRegisterMediator>;

// The tests fill in the built form and press its register button, then watch three places: the
// form's own texts, the request signal and the toast signal. A form that fails a check stops at
// its message, while a complete one raises a request that the embedded backend answers some frames
// later. The fixture attaches its listeners in the constructor, after the first frame has produced
// the probe mediator, and collects what they hear in vectors. The last test skips that route and
// hands answers straight to the mediator.
class ProbeContext : public login::LoginContext {
public:
    using login::LoginContext::LoginContext;

protected:
    void mapBindings() override {
        // The base bindings go first so that the probe is the last mediator bound to this view.
        login::LoginContext::mapBindings();
        mediationBinder().bind<login::OlderRegisterView>().to<ProbeMediator>();
    }
};

class ProbeBootStrap : public ioc::SceneContextView {
protected:
    void awake() override { setContext(ioc::makeContext<ProbeContext>(this, false)); }
};

class OlderRegisterFormTest : public testsupport::RootFixture {
protected:
    OlderRegisterFormTest() {
        ProbeMediator::last = nullptr;
        ProbeMediator::injector = nullptr;
        {
            // The inner block ends the guard before the frame below, since the form has to wake
            // before that frame can give it a mediator.
            engine::DeferredWake wake(runtime);
            engine::GameObject& root = engine::GameObject::create("LoginBootStrap");
            root.addComponent<ProbeBootStrap>();
            view = &login::buildOlderRegisterForm(root);
        }
        frames(1);
        // A constructor cannot use the asserting macros, which return from the function. A missing
        // mediator is therefore only recorded here, and the injector is tested before use.
        EXPECT_NE(ProbeMediator::last, nullptr);
        if (ProbeMediator::injector != nullptr) {
            // The listeners stay attached as long as the vector holds them. They capture the
            // fixture and append to its members, so a test reads requests and toasts without any
            // set-up of its own.
            hooks.push_back(ProbeMediator::injector->get<login::RegisterRequestSignal>()->scoped(
                [this](const common::Register& r) { requests.push_back(r); }));
        }
        hooks.push_back(get<notification::SendFailureMessageSignal>()->scoped(
            [this](const std::string& m) { toasts.push_back(m); }));
    }

    // Paths are relative to the form's own object, with a slash between levels. A path that is not
    // found appears in the failure output.
    engine::GameObject& object(const std::string& path) {
        engine::GameObject* found = view->gameObject().findChild(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // Unlike the helpers below, this one adds the RegisterPanel prefix itself, so callers pass
    // only the part after it.
    engine::InputField& field(const std::string& name) {
        return *object("RegisterPanel/" + name).getComponent<engine::InputField>();
    }
    engine::Button& button(const std::string& path) { return *object(path).getComponent<engine::Button>(); }
    engine::Text& text(const std::string& path) { return *object(path).getComponent<engine::Text>(); }
    // Looks at the whole chain of parents: a text that is active inside a hidden panel does not
    // count as shown.
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    float registerButtonScale() { return button("RegisterPanel/RegisterButton").transform().localScale().x; }

    struct Form {
        std::string user, email, password, confirm, mobile, referral;
    };
    // Writes all six fields on each call, so nothing typed for an earlier case is left behind. The
    // press runs the checks at once, and callers read the result without a frame.
    void submit(const Form& f) {
        field("UserNameInput").setText(f.user);
        field("EmailInput").setText(f.email);
        field("PasswordInput").setText(f.password);
        field("ConfirmPasswordInput").setText(f.confirm);
        field("MobileInput").setText(f.mobile);
        field("ReferralRow/ReferralCodeInput").setText(f.referral);
        button("RegisterPanel/RegisterButton").press();
    }

    // The request a complete form should raise. The user name also fills the e-mail, an absent
    // mobile is an unset optional, and an empty referral code stays an empty string. Device id and
    // version come from the running application so that the whole record can be compared at once.
    common::Register expected(const std::string& user, const std::string& password,
                              std::optional<std::string> mobile, const std::string& referral) {
        return {.userName = user,
                .email = user,
                .mobile = std::move(mobile),
                .password = password,
                .reedemCode = referral,
                .iconName = std::nullopt,
                .deviceId = runtime.application().deviceUniqueIdentifier(),
                .appVersion = runtime.application().version(),
                .type = "STORES_FREE_PLAYER"};
    }

    login::OlderRegisterView* view = nullptr;
    std::vector<ioc::ScopedListener> hooks;
    std::vector<common::Register> requests;
    std::vector<std::string> toasts;
};

TEST_F(OlderRegisterFormTest, EachCheckStopsTheFormWithItsMessageForOneSecond) {
    struct Case {
        std::string user, password, confirm, message;
    };
    // Each row passes the checks before its own, so the rows also fix their order. A password of
    // five characters is refused and one of six goes on to the confirmation, and the last row
    // shows that the comparison heeds upper and lower case.
    const std::vector<Case> cases = {
        {"", "abc", "", "Enter Username"},  // the first failing check wins
        {std::string(16, 'u'), "secret-1", "secret-1", "Username should be less than 15 characters"},
        {std::string(15, 'u'), "", "", "Enter Password"},  // 15 characters pass
        {"ada", "12345", "12345", "Password must have 6 characters"},
        {"ada", "123456", "", "Enter Confirm Password"},  // 6 characters pass
        {"ada", "Secret-1", "secret-1", "Password and Confirm Password should be same"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Set to 1 before each press so that the 0 read below proves the press reset it.
        runtime.preferences().setInt("LoggedIn", 1);
        submit({c.user, "mail@example.com", c.password, c.confirm, "9876543210", "REF"});
        EXPECT_EQ(runtime.preferences().getInt("LoggedIn"), 0);
        EXPECT_TRUE(shown("RegisterPanel/ValidationText"));
        EXPECT_EQ(text("RegisterPanel/ValidationText").text(), c.message);
        EXPECT_FLOAT_EQ(registerButtonScale(), 0.8f);
        EXPECT_EQ(field("UserNameInput").text(), c.user) << "the form stays as typed";
        // After 50 frames, about 0.83 seconds, the message is still up. After 70, about 1.17
        // seconds, it is gone and the button is back from 0.8 to full size.
        frames(50);
        EXPECT_TRUE(shown("RegisterPanel/ValidationText"));
        frames(20);
        EXPECT_FALSE(shown("RegisterPanel/ValidationText"));
        EXPECT_FLOAT_EQ(registerButtonScale(), 1.f);
    }
    EXPECT_TRUE(requests.empty());
    // The extra frames give a request sent by mistake time to be answered, so an empty toast list
    // means more than looking too early would.
    frames(10);
    EXPECT_TRUE(toasts.empty()) << "nothing reached the backend";
}

TEST_F(OlderRegisterFormTest, ACompleteFormIsRegisteredByTheLiveCommandAndARepeatIsRefused) {
    // Capturing spans both submissions, so the checks at the end cover both passwords on the
    // accepted and on the refused path.
    logging::Capture capture;
    submit({"grace", "grace@example.com", "hopper-1", "hopper-1", "9876543210", ""});
    EXPECT_FALSE(shown("RegisterPanel/ValidationText"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], expected("grace", "hopper-1", "9876543210", "")) << "the e-mail field is not sent";
    // The answer is not there within the press. Twenty frames let the request reach the embedded
    // backend and its result come back as a toast.
    frames(20);
    EXPECT_EQ(toasts, std::vector<std::string>{"Registration successful"});
    EXPECT_TRUE(get<data::IPlayer>()->isRegisterSucess());
    const auto saved = Utitlity::SaveSystem::LoadPlayer();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->userName, "grace");
    // The saved record carries the user name as its e-mail too, in line with the request, although
    // another address was typed.
    EXPECT_EQ(saved->email, "grace");

    // The same name again: the backend refuses it and the toast carries its message.
    toasts.clear();
    submit({"grace", "", "hopper-2", "hopper-2", "", "REF42"});
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1], expected("grace", "hopper-2", std::nullopt, "REF42")) << "an empty mobile is unset";
    frames(20);
    EXPECT_EQ(toasts, std::vector<std::string>{"This user name is already taken"});
    // The flag was true after the first registration, so the refusal has to clear it actively.
    EXPECT_FALSE(get<data::IPlayer>()->isRegisterSucess());
    EXPECT_EQ(field("UserNameInput").text(), "grace");
    EXPECT_FALSE(capture.mentions("hopper-1"));
    EXPECT_FALSE(capture.mentions("hopper-2"));
}

TEST_F(OlderRegisterFormTest, TheAnswerHandlerOpensTheOtpPanelOrShowsTheRefusal) {
    ASSERT_NE(ProbeMediator::last, nullptr);
    // Real answers of the embedded backend: a new name, then the same name again.
    auto registration = [this](const std::string& user) {
        // Goes to the backend directly, past the form, to obtain real answers that can be replayed
        // into the handler.
        return call(backend::Request::registration(user, "secret-1", user).with("gamecode", "Cricket").markDurable());
    };
    // The order matters: the first call takes the name, and only that makes the second one a
    // refusal.
    const backend::Response accepted = registration("linus");
    const backend::Response refused = registration("linus");
    ASSERT_FALSE(accepted.hasErrors());
    ASSERT_TRUE(refused.hasErrors());

    struct Case {
        const char* name;
        common::EnumServiceResponse outcome;
        backend::Document data;
        bool otpPanel;
        std::string responseText;    // "" when the response text stays hidden
        std::string validationText;  // "" when the validation text stays hidden
        bool warned;
    };
    // The third row has an empty document, as when no answer arrived. The handler finds no message
    // in it, shows its own text and logs a warning, whereas the refused row shows the backend's
    // words without one.
    const std::vector<Case> cases = {
        {"accepted", common::EnumServiceResponse::SUCCESS, accepted.scriptData(), true, "Registration successful", "",
         false},
        {"refused", common::EnumServiceResponse::FAILURE, refused.errorData(), false, "",
         "This user name is already taken", false},
        {"not sent", common::EnumServiceResponse::FAILURE, backend::Document(), false, "", "Registration failed", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frames(150);  // earlier messages gone
        // The accepted case leaves the OTP panel open, so it is closed before each row. Otherwise
        // the refused rows would see a panel opened earlier.
        view->ShowOtpPanel(false);
        // These entries pass the checks, so the button shrinks and no message appears. No frame
        // runs before the handler is called, so the live answer to this press cannot mix with the
        // row's own.
        submit({"linus", "", "secret-1", "secret-1", "", ""});
        ASSERT_FLOAT_EQ(registerButtonScale(), 0.8f);
        // A new capture for each row keeps a warning from one row out of the next.
        logging::Capture capture;
        ProbeMediator::last->OnRegisterResponse({c.outcome, ""}, c.data);
        EXPECT_EQ(shown("OtpPanel"), c.otpPanel);
        // An empty expected string stands for a hidden text, so one table column gives both the
        // visibility and the wording.
        EXPECT_EQ(shown("ResponseText"), !c.responseText.empty());
        if (!c.responseText.empty()) {
            EXPECT_EQ(text("ResponseText").text(), c.responseText);
        }
        EXPECT_EQ(shown("RegisterPanel/ValidationText"), !c.validationText.empty());
        if (!c.validationText.empty()) {
            EXPECT_EQ(text("RegisterPanel/ValidationText").text(), c.validationText);
        }
        // The button regains its size within the handler itself, with no wait as after a failed
        // check.
        EXPECT_FLOAT_EQ(registerButtonScale(), 1.f);
        EXPECT_EQ(field("UserNameInput").text(), "linus");
        EXPECT_EQ(capture.contains("carries no message", logging::Level::Warning), c.warned);
        // About 2.17 seconds, enough for either text to have been hidden.
        frames(130);
        EXPECT_FALSE(shown("ResponseText"));
        EXPECT_FALSE(shown("RegisterPanel/ValidationText"));
    }
}

}  // namespace
