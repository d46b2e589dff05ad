// The login and registration panels driven through their widgets, on the embedded backend.

#include <gtest/gtest.h>

#include "SignInScene.h"
#include <fstream>
#include <iterator>

#include "login/IAuthenticationInfo.h"
#include "login/LoginDefaults.h"
#include "login/RegisterView.h"

namespace {

using namespace com::tarnwickgames;
using Utitlity::SaveSystem;

class LoginPanelTest : public logintest::SignInScene {
protected:
    void SetUp() override {
        // With AlreadyLogin set and no credentials saved, start-up shows the login form instead of
        // asking for a guest account, which is the state these tests begin in.
        start([](engine::Preferences& prefs) { prefs.setInt("AlreadyLogin", 1); });
        frames();
        ASSERT_TRUE(visible(loginForm));
    }
    void typeLogin(const std::string& user, const std::string& password) {
        const std::string form = loginForm;
        field(form + "/UserNameInput").setText(user);
        field(form + "/PasswordInput").setText(password);
        button(form + "/LoginButton").press();
    }
};

TEST_F(LoginPanelTest, TheFormChecksShowOneMessageForTwoSeconds) {
    struct Case {
        const char* user;
        const char* password;
        const char* error;
    };
    // With both fields empty just the user name is reported, so the checks stop at the first
    // failure.
    for (const Case& c : {Case{"", "", "Enter Username"}, Case{"", "pw", "Enter Username"},
                          Case{"ada", "", "Enter Password"}}) {
        typeLogin(c.user, c.password);
        EXPECT_EQ(loginError(), c.error);
        EXPECT_TRUE(visible("LoginCanvas/LoginView/ErrorMessage"));
        // Slightly more than the two seconds the message stays up. Waiting it out also means that
        // the next row cannot pass on a message left over from this one.
        seconds(2.1f);
        EXPECT_FALSE(visible("LoginCanvas/LoginView/ErrorMessage"));
    }
    // No response and no toast after three presses: a form that fails its checks does not get as
    // far as a login.
    EXPECT_TRUE(loginResponses.empty());
    EXPECT_TRUE(toasts.empty());
}

TEST_F(LoginPanelTest, WrongCredentialsToastAndLeaveTheFormAsTyped) {
    typeLogin("nobody", "whatever-1");
    frames();
    EXPECT_EQ(toasts, std::vector<std::string>{"Invalid UserName or Password"});
    EXPECT_TRUE(visible(loginForm));
    // The typed name must survive the refusal, so that the player can correct it without starting
    // over.
    EXPECT_EQ(field(std::string(loginForm) + "/UserNameInput").text(), "nobody");
    EXPECT_TRUE(loginResponses.empty());

    // The click is counted under a pseudonym; neither the name nor the password reaches a file.
    const auto& device = *runtime->service<hosting::Host>().device();
    // Guards the loop below, which would pass without checking anything if no click_login event
    // had been recorded.
    bool counted = false;
    for (const auto& event : device.analytics.events()) {
        if (event.name != "click_login") continue;
        counted = true;
        ASSERT_EQ(event.parameters.size(), 1u);
        EXPECT_EQ(event.parameters[0].first, "username");
        // The expected value is computed with the same function the client uses, so the test holds
        // whatever form the pseudonym takes.
        EXPECT_EQ(event.parameters[0].second, login::pseudonym("nobody"));
    }
    EXPECT_TRUE(counted);
    // Searches every regular file under the test folder as raw bytes, whatever its format, so a
    // file that is added later is covered too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator are needed: without them the line would
        // declare a function instead of a string.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("whatever-1"), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find("nobody"), std::string::npos) << entry.path();
    }
}

TEST_F(LoginPanelTest, AReceivedPushTokenIsKeptForTheNextLogins) {
    runtime->service<hosting::Host>().device()->push.receiveToken("tok-42");
    // The token is in the preferences as soon as it is received, before any login takes place.
    EXPECT_EQ(runtime->preferences().getString("PushRegistrationToken"), "tok-42");
    typeLogin("nobody", "whatever-1");
    frames();
    // A login made with a stored token is refused with a single toast, just like one without.
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(LoginPanelTest, TheForgotPasswordPanelOpensTheSupportMail) {
    const std::string view = "LoginCanvas/LoginView";
    button(std::string(loginForm) + "/ForgotPasswordButton").press();
    EXPECT_TRUE(visible(view + "/ForgotPasswordPanel"));
    button(view + "/ForgotPasswordPanel/MailButton").press();
    ASSERT_EQ(runtime->application().openedUrls().size(), 1u);
    // rfind with position 0 can match only at the start of the text, so a result of 0 means that
    // the address begins with "mailto:".
    EXPECT_EQ(runtime->application().openedUrls()[0].rfind("mailto:", 0), 0u);
    button(view + "/ForgotPasswordPanel/CloseButton").press();
    EXPECT_FALSE(visible(view + "/ForgotPasswordPanel"));
}

// The check is a static function of three strings, so it runs without the scene.
TEST(RegisterFormCheck, ChecksRunInOrderAndTheFirstFailureWins) {
    struct Case {
        std::string user, password, confirm;
        std::optional<std::string> error;
    };
    const std::string fifteen(15, 'u');
    // The first row breaks several rules at once and must report the missing user name. A name of
    // 15 characters passes and one of 16 fails, and a password of 5 fails where 6 passes, the same
    // limits the backend repeats. The last row differs in one capital letter, so the passwords are
    // compared with regard to case.
    const Case cases[] = {
        {"", "abc", "", "Enter Username"},
        {fifteen + "u", "secret-1", "secret-1", "Username should be less than 15 characters"},
        {fifteen, "secret-1", "secret-1", std::nullopt},
        {"ada", "", "", "Enter Password"},
        {"ada", "12345", "12345", "Password must have 6 characters"},
        {"ada", "123456", "123456", std::nullopt},
        {"ada", "123456", "", "Enter Confirm Password"},
        {"ada", "Secret-1", "secret-1", "Password and Confirm Password should be same"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(login::RegisterView::check(c.user, c.password, c.confirm), c.error) << c.user << "/" << c.password;
    }
}

TEST_F(LoginPanelTest, ARegistrationThroughThePanelsEndsInASignedInNewPlayer) {
    button(std::string(loginForm) + "/RegisterLabel").press();
    EXPECT_FALSE(visible("LoginCanvas/LoginView"));
    ASSERT_TRUE(visible(registerForm));

    typeRegistration("grace", "hopper", "hoppe");  // a failed check keeps the form as typed
    EXPECT_EQ(registerError(), "Password and Confirm Password should be same");
    EXPECT_EQ(field(std::string(registerForm) + "/UserNameInput").text(), "grace");

    std::vector<std::string> notices;
    listeners.push_back(get<login::ShowNotificationSignal>()->scoped([&](const std::string& m) { notices.push_back(m); }));
    typeRegistration("grace", "hopper-1", "hopper-1");
    // The notice is there before any frame has run, so it is raised by the button press itself and
    // does not wait for the backend.
    EXPECT_EQ(notices, std::vector<std::string>{"Ready to register"});
    // Leaves time for the registration, the sign-in that follows it and the request for the player
    // record, which run one after another.
    frames(20);
    EXPECT_EQ(toasts, std::vector<std::string>{"Registration successful"});
    EXPECT_TRUE(get<data::IPlayer>()->isRegisterSucess());
    EXPECT_EQ(loginResponses, std::vector<bool>{true});
    EXPECT_FALSE(get<login::IAuthenticationInfo>()->playerId.empty());
    // The id is held in two places, and both must name the account that was just created.
    EXPECT_EQ(get<data::IPlayer>()->meta().playerId, get<login::IAuthenticationInfo>()->playerId);
    const auto saved = SaveSystem::LoadPlayer();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->email, "grace");
    EXPECT_EQ(saved->password, "hopper-1");
    // The account is new to the backend, yet the saved record must not say so.
    EXPECT_FALSE(saved->newPlayer);
    EXPECT_FALSE(visible("LoginCanvas"));

    // The same name again is refused by the backend; the toast carries its message.
    toasts.clear();
    // The canvas is hidden after the sign-in, so the register panel is opened through its signal
    // rather than by a button.
    get<login::OnEnableRegisterPanelSignal>()->dispatch(true);
    typeRegistration("grace", "hopper-2", "hopper-2");
    frames(10);
    EXPECT_EQ(toasts, std::vector<std::string>{"This user name is already taken"});
    // The first registration had set this to true, so the refused one has to reset it.
    EXPECT_FALSE(get<data::IPlayer>()->isRegisterSucess());
    EXPECT_EQ(field(std::string(registerForm) + "/UserNameInput").text(), "grace");
}

TEST_F(LoginPanelTest, ALoginByHandOfARegisteredAccountSavesItAndHidesTheCanvas) {
    button(std::string(loginForm) + "/RegisterLabel").press();
    typeRegistration("linus", "kernel-1", "kernel-1");
    frames(20);
    ASSERT_EQ(loginResponses, std::vector<bool>{true});
    // Sign out as the settings screen does, then sign in by hand.
    SaveSystem::Clear();
    // Together with clearing the record, this removes what a later login could draw on, including
    // saved requests, so the account must come from the form.
    SaveSystem::DeleteFilesWithExtension("*.dat");
    // Emptied so that the single true expected below can come only from the login by hand and not
    // from the registration.
    loginResponses.clear();
    get<login::OnEnableLoginPanelSignal>()->dispatch(true);
    ASSERT_TRUE(visible(loginForm));
    typeLogin("linus", "kernel-1");
    frames(20);
    EXPECT_EQ(loginResponses, std::vector<bool>{true});
    EXPECT_FALSE(visible("LoginCanvas"));
    // The record of the registration was cleared above, so one found here was written by the login
    // by hand.
    const auto saved = SaveSystem::LoadPlayer();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->email, "linus");
}

}  // namespace
