// The embedded backend's account side as the sign-in requests reach it.

#include <gtest/gtest.h>

#include "RootFixture.h"

namespace {

class AccountsBackendTest : public testsupport::RootFixture {
protected:
    // The user name is passed twice, as account name and as display name. The request is marked
    // durable before it is sent.
    backend::Response registration(const std::string& user, const std::string& password) {
        return call(backend::Request::registration(user, password, user).with("type", "STORES_FREE_PLAYER").markDurable());
    }
    backend::Response event(backend::Request request) { return call(std::move(request.markDurable())); }
};

TEST_F(AccountsBackendTest, RegistrationRepeatsThePanelChecks) {
    struct Case {
        std::string user, password;
        bool accepted;
    };
    // The rows pin the limits: 15 characters of name pass and 16 fail, while a password of 5 or
    // 129 characters fails and one of 6 passes. "guest-imposter" has 14 characters and a good
    // password, so it is the name itself that is refused, as with the line break in "eve\n".
    const Case cases[] = {
        {std::string(15, 'a'), "secret-1", true},  {std::string(16, 'b'), "secret-1", false},
        {"carol", "12345", false},                 {"dave", "123456", true},
        {"guest-imposter", "secret-1", false},     {"eve\n", "secret-1", false},
        {"fay", std::string(129, 'p'), false},
    };
    for (const Case& c : cases) {
        const auto answer = registration(c.user, c.password);
        EXPECT_EQ(!answer.hasErrors(), c.accepted) << c.user << " / " << c.password.size();
        // A refusal must carry a Message, because the registration panel shows that text as its
        // toast.
        if (!c.accepted) {
            EXPECT_TRUE(answer.errorData().getString("Message").has_value());
        }
    }
}

TEST_F(AccountsBackendTest, PasswordChangeNeedsTheOldPasswordAndThenSignsInWithTheNew) {
    signIn("gail", "first-pass");
    auto change = [&](const char* oldP, const char* newP) {
        return event(backend::Request::event("changePassword").with("oldPassword", oldP).with("newPassword", newP));
    };
    EXPECT_EQ(change("wrong-pass", "second-pass").scriptData().getString("Response"), "FAILURE");
    EXPECT_EQ(change("first-pass", "short").scriptData().getString("Response"), "FAILURE");
    // The old password given here is still the first one, so this succeeds only if the two failed
    // attempts above left it unchanged.
    const auto ok = change("first-pass", "second-pass");
    ASSERT_FALSE(ok.hasErrors());
    EXPECT_EQ(ok.scriptData().getString("Response"), "SUCCESS");
    EXPECT_TRUE(call(backend::Request::authentication("gail", "first-pass")).hasErrors());
    EXPECT_FALSE(call(backend::Request::authentication("gail", "second-pass")).hasErrors());
}

TEST_F(AccountsBackendTest, AccountEventsNeedASignedInPlayer) {
    // This has to come before signIn(), as the same event is accepted once a player is signed in.
    const auto anonymous = event(backend::Request::event("SavePushRegistrationID").with("deviceID", "d-1"));
    EXPECT_EQ(anonymous.errorData().getString("authentication"), "NOTAUTHORIZED");
    signIn();
    EXPECT_EQ(event(backend::Request::event("SavePushRegistrationID").with("deviceID", "d-1")).scriptData().getString("Response"),
              "success");
    EXPECT_FALSE(event(backend::Request::event("UpdatePlayerInfo").with("type", "t").with("icon", "i1")).hasErrors());
    EXPECT_FALSE(event(backend::Request::event("SetPlayerInfo").with("age", std::int64_t{30})).hasErrors());
    EXPECT_TRUE(event(backend::Request::event("ValidateQuorvOTP").with("otp", "1234")).hasErrors());
    // A later sign-in gets back the id that the event saved, which shows that it was stored with
    // the account and not just acknowledged.
    const auto login = call(backend::Request::authentication("ada@example.com", "s3cret-pass"));
    EXPECT_EQ(login.scriptData().getString("pushRegistrationId"), "d-1");
}

}  // namespace
