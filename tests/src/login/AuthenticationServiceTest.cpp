/*
 * Checks which requests the authentication service sends and what it makes of the answers, with
 * the test playing the backend. A typical test calls the service with a promise from capture(),
 * inspects the request that the scripted transport recorded, answers or refuses it by id and calls
 * deliver(), after which the outcome is in result. The tests also fix which part of a refusal is
 * handed on: script data for logins and guest credentials, but error data for registrations. A log
 * capture runs alongside to show that passwords and push tokens are not written to the log.
 */
#include "login/AuthenticationService.h"

#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "log/Log.h"
#include "login/IAuthenticationInfo.h"

namespace {

using namespace com::tarnwickgames;
using common::v2::ServiceResponse;
using common::v2::ServiceStatus;

class AuthenticationServiceTest : public logintest::ScriptedLoginFixture {
protected:
    // The service comes from the login context, which the base constructor has already built by
    // the time this body runs.
    AuthenticationServiceTest() { service = loginGet<login::IAuthenticationService>(); }

    // A promise whose one answer lands in `result`.
    common::v2::ResponsePromise capture() {
        // A later answer overwrites result, so a test that makes several calls resets it in
        // between. Otherwise ASSERT_TRUE(result) would pass on the answer to the call before.
        common::v2::ResponsePromise promise;
        promise.then([this](const ServiceResponse& r) { result = r; });
        return promise;
    }
    // Flattens the attributes in the order they were added, so comparing the lists checks the
    // order as well as the values. Integers become decimal text, and an attribute that held
    // neither a string nor an integer would end the test with std::bad_variant_access.
    std::vector<std::pair<std::string, std::string>> attributes(const backend::Request& r) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& a : r.attributes) {
            out.emplace_back(a.name, std::holds_alternative<std::string>(a.value)
                                         ? std::get<std::string>(a.value)
                                         : std::to_string(std::get<std::int64_t>(a.value)));
        }
        return out;
    }
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    std::shared_ptr<login::IAuthenticationService> service;
    std::optional<ServiceResponse> result;
    // Members are built before the constructor body runs, so the capture is in place before the
    // service is fetched.
    logging::Capture log;
};

TEST_F(AuthenticationServiceTest, LoginSendsTheDeviceDataStoresTheIdentityThenRegistersThePushToken) {
    service->Login({"ada@example.com", "s3cret-pass", "FCM", "tok-1", common::LoginType::Player}, capture());
    const backend::Request sent = transport->last();
    EXPECT_EQ(sent.kind, backend::RequestKind::Authentication);
    EXPECT_EQ(sent.userName, "ada@example.com");
    EXPECT_EQ(sent.password, "s3cret-pass");
    EXPECT_TRUE(sent.durable);
    EXPECT_EQ(attributes(sent), (Pairs{{"deviceOS", "FCM"}, {"gamecode", "Cricket"}, {"pushRegistrationId", "tok-1"}}));

    // The answer is addressed by the id of the request kept in sent. The script data sits nested
    // under its own key, and that inner object is what result->responseData is checked against
    // below.
    transport->answer(sent.id, {{"userId", "u-1"}, {"displayName", "Ada"}, {"newPlayer", true},
                                {"scriptData", {{"pushRegistrationId", "tok-1"}}}});
    deliver();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, ServiceStatus::Success);
    EXPECT_EQ(result->responseData.getString("pushRegistrationId"), "tok-1");
    auto info = get<login::IAuthenticationInfo>();
    EXPECT_EQ(info->playerId, "u-1");
    EXPECT_EQ(info->displayName, "Ada");
    EXPECT_EQ(info->isNewPlayer, true);

    // The push registration goes out as a second request once the login has been answered, so
    // last() no longer returns the login. Unlike the login it is not durable.
    const backend::Request push = transport->last();
    EXPECT_EQ(push.kind, backend::RequestKind::PushRegistration);
    EXPECT_EQ(push.deviceOS, "FCM");
    EXPECT_EQ(push.pushId, "tok-1");
    EXPECT_FALSE(push.durable);
    EXPECT_FALSE(log.mentions("s3cret-pass"));
    EXPECT_FALSE(log.mentions("tok-1"));
}

TEST_F(AuthenticationServiceTest, ARefusedLoginHandsOnTheScriptDataAndLeavesTheIdentity) {
    // A value set beforehand tells an identity that was left alone from one that was overwritten
    // with an empty id.
    get<login::IAuthenticationInfo>()->playerId = "before";
    service->Login({"ada", "bad", "FCM", "", common::LoginType::Player}, capture());
    transport->answerError(transport->last().id, {{"DETAILS", "UNRECOGNISED"}}, {{"playerInfoExists", true}});
    deliver();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, ServiceStatus::Fail);
    EXPECT_EQ(result->responseData.getBool("playerInfoExists"), true);
    EXPECT_EQ(get<login::IAuthenticationInfo>()->playerId, "before");
    EXPECT_EQ(transport->sent().size(), 1u);  // no push registration
}

TEST_F(AuthenticationServiceTest, ALoginWithoutATokenSendsNoPushRegistration) {
    service->Login({"ada", "pw1234", "FCM", "", common::LoginType::Player}, capture());
    // An empty token is still sent as an attribute of the login, in last place. What it suppresses
    // is the separate push registration that would follow the answer.
    EXPECT_EQ(attributes(transport->last()).back(), (std::pair<std::string, std::string>{"pushRegistrationId", ""}));
    transport->answer(transport->last().id, {{"userId", "u-1"}, {"scriptData", nlohmann::json::object()}});
    deliver();
    ASSERT_TRUE(result);
    EXPECT_EQ(transport->sent().size(), 1u);
}

TEST_F(AuthenticationServiceTest, AdminLoginUsesTheDeploymentSettingsAndTheStoredToken) {
    // AdminLogin takes no login data, so the token has to come from the preferences. It shows up
    // again in the attributes below.
    prefs().setString("PushRegistrationToken", "tok-9");
    service->AdminLogin(capture());
    const backend::Request sent = transport->last();
    EXPECT_EQ(sent.kind, backend::RequestKind::Authentication);
    EXPECT_EQ(sent.userName, bootstrapName);
    EXPECT_EQ(sent.password, bootstrapPassword);
    // The key here is "gameCode", while Login and Register send "gamecode". The comparison is
    // exact, so changing the case of either breaks a test.
    EXPECT_EQ(attributes(sent), (Pairs{{"deviceOS", "FCM"}, {"gameCode", "Cricket"}, {"pushRegistrationId", "tok-9"}}));
    transport->answerScript(sent.id, {{"userName", "guest-1"}, {"password", "gp"}});
    deliver();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, ServiceStatus::Success);
    EXPECT_EQ(result->responseData.getString("userName"), "guest-1");
    EXPECT_EQ(get<login::IAuthenticationInfo>()->playerId, "");  // the guest login stores it
    EXPECT_EQ(runtime.service<hosting::Host>().device()->attribution.tracked().size(), 1u);
    EXPECT_FALSE(log.mentions(bootstrapPassword));

    // A refused bootstrap login hands on the script data, and tracks nothing.
    result.reset();
    service->AdminLogin(capture());
    transport->answerError(transport->last().id, {{"DETAILS", "UNRECOGNISED"}}, {{"playerInfoExists", false}});
    deliver();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, ServiceStatus::Fail);
    EXPECT_EQ(result->responseData.getBool("playerInfoExists"), false);
    // The count is still the 1 from the successful login above, so the refused one added nothing.
    EXPECT_EQ(runtime.service<hosting::Host>().device()->attribution.tracked().size(), 1u);
}

TEST_F(AuthenticationServiceTest, AdminLoginWithoutUsableSettingsFailsAtOnceWithoutSending) {
    // The contents are an empty file, broken JSON, a missing password and an empty user name. They
    // replace the usable settings after the service was fetched, so the test also relies on the
    // file being read no earlier than the call to AdminLogin.
    for (const char* content : {"", "{", R"({"bootstrapUserName":"admin"})", R"({"bootstrapUserName":"","bootstrapPassword":"1"})"}) {
        std::ofstream(settingsFile, std::ios::trunc) << content;
        result.reset();
        service->AdminLogin(capture());
        // There is no deliver() before this check: without usable settings the promise is
        // completed before AdminLogin returns.
        ASSERT_TRUE(result) << content;
        EXPECT_EQ(result->status, ServiceStatus::Fail);
        EXPECT_FALSE(result->responseData.hasFields());
    }
    EXPECT_TRUE(transport->sent().empty());
}

TEST_F(AuthenticationServiceTest, GuestCredentialsAndRegistrationSendTheirFields) {
    service->GetGuestUser(capture());
    EXPECT_EQ(transport->last().eventKey, "GetGuestUserCreds");
    EXPECT_EQ(attributes(transport->last()), (Pairs{{"gameCode", "Cricket"}}));
    EXPECT_TRUE(transport->last().durable);
    transport->answerError(transport->last().id, {{"DETAILS", "x"}}, {{"why", "script"}});
    deliver();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, ServiceStatus::Fail);
    EXPECT_EQ(result->responseData.getString("why"), "script");

    // Both optionals are left unset, yet no attribute is dropped for it: redeemcode and
    // phoneNumber go out as empty strings, and emailId carries "ada", the same text as the user
    // name.
    common::Register data{"Ada", "ada", std::nullopt, "pw1234", "", std::nullopt, "dev-1", "1.2", "STORES_FREE_PLAYER"};
    result.reset();
    service->Register(data, capture());
    const backend::Request sent = transport->last();
    EXPECT_EQ(sent.kind, backend::RequestKind::Registration);
    EXPECT_EQ(sent.userName, "ada");
    EXPECT_EQ(sent.password, "pw1234");
    EXPECT_EQ(sent.displayName, "Ada");
    EXPECT_EQ(attributes(sent), (Pairs{{"gamecode", "Cricket"}, {"redeemcode", ""}, {"deviceId", "dev-1"},
                                       {"appVersion", "1.2"}, {"type", "STORES_FREE_PLAYER"}, {"emailId", "ada"},
                                       {"phoneNumber", ""}}));
    // A refused registration hands on the error data, not the script data.
    transport->answerError(sent.id, {{"USERNAME", "TAKEN"}, {"Message", "taken"}}, {{"Message", "script"}});
    deliver();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, ServiceStatus::Fail);
    // Both parts of the refusal held a Message, "taken" and "script", so the value shows which
    // part was handed on.
    EXPECT_EQ(result->responseData.getString("Message"), "taken");
}

TEST_F(AuthenticationServiceTest, ARequestThatCannotBeSentFailsWithNoData) {
    transport->failNextSend();
    service->Login({"ada", "pw", "FCM", "t", common::LoginType::Player}, capture());
    deliver();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, ServiceStatus::Fail);
    // A caller cannot count on finding script data in a failed response, since a request that was
    // not sent has no answer to take it from.
    EXPECT_FALSE(result->responseData.hasFields());
}

TEST_F(AuthenticationServiceTest, AccountEventsCarryTheirAttributes) {
    struct Case {
        std::function<void()> call;
        std::string key;
        Pairs attributes;
    };
    // Order and spelling of the attributes belong to each row. The one-time password event names
    // the game as gameName and the profile update as gameCode, while the other two events do not
    // name it.
    const Case cases[] = {
        {[&] { service->Otp({"1234"}); }, "ValidateQuorvOTP", {{"otp", "1234"}, {"gameName", "Cricket"}}},
        {[&] { service->DeviceId("dev-7"); }, "SavePushRegistrationID", {{"deviceID", "dev-7"}}},
        {[&] { service->UpdatePlayerProfileInfo({"t", "bat", "bowl", "555", "a@b", "icon1"}); },
         "UpdatePlayerInfo",
         {{"type", "t"}, {"battingStyle", "bat"}, {"bowlingStyle", "bowl"}, {"phoneNumber", "555"},
          {"emailId", "a@b"}, {"gameCode", "Cricket"}, {"icon", "icon1"}}},
        {[&] { service->ChangePasssword("old-pw", "new-pw"); }, "changePassword",
         {{"oldPassword", "old-pw"}, {"newPassword", "new-pw"}}},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(transport->last().eventKey, c.key);
        EXPECT_EQ(attributes(transport->last()), c.attributes) << c.key;
        EXPECT_TRUE(transport->last().durable);
    }
    // The count is taken first because last() would go on returning the request of the final row,
    // which could not show that nothing new was sent.
    const auto before = transport->sent().size();
    bool completed = false;
    common::v2::ResponsePromise never;
    never.then([&](const ServiceResponse&) { completed = true; });
    service->PlayerProfileInfo({}, never);
    deliver();
    EXPECT_FALSE(completed);
    EXPECT_EQ(transport->sent().size(), before);
    EXPECT_FALSE(log.mentions("old-pw"));
    EXPECT_FALSE(log.mentions("new-pw"));
}

}  // namespace
