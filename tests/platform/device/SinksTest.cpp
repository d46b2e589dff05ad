#include <gtest/gtest.h>

#include <sstream>

#include "TempFolder.h"
#include "device/Device.h"
#include "device/Redaction.h"

namespace {

std::vector<nlohmann::json> lines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> records;
    std::istringstream in(readFile(path));
    for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
    return records;
}

}  // namespace

TEST(Redaction, SecretNamesAreRecognisedWhateverTheirCase) {
    for (const char* name : {"password", "Password", "newPassword", "oldPassword", "Userpassword", "token", "TOKEN",
                             "authToken", "pushRegistrationId", "PushRegistrationToken", "pushId", "otp"}) {
        EXPECT_TRUE(device::isSecretName(name)) << name;
    }
    for (const char* name : {"username", "event", "gamecode", "pushRegistrationIdCount", "tokenId", "deviceOS"}) {
        EXPECT_FALSE(device::isSecretName(name)) << name;
    }
}

TEST(Redaction, SecretsAreReplacedAtEveryDepth) {
    nlohmann::json value = {{"user", "ann"},
                            {"password", "p1"},
                            {"nested", {{"newPassword", "p2"}, {"list", {{{"token", "t1"}}, 5}}}}};
    device::redactSecrets(value);
    EXPECT_EQ(value["user"], "ann");
    EXPECT_EQ(value["password"], device::redactedText);
    EXPECT_EQ(value["nested"]["newPassword"], device::redactedText);
    EXPECT_EQ(value["nested"]["list"][0]["token"], device::redactedText);
    EXPECT_EQ(value["nested"]["list"][1], 5);
}

TEST(Sinks, WriteJsonLinesToTheDataFolderWithoutAnySecret) {
    TempFolder data;
    TempFolder keys;
    device::Device dev({data.path(), keys.path()});
    std::string tokenHeard;
    dev.push.onToken([&](const std::string& token) { tokenHeard = token; });

    dev.analytics.logEvent("click_login", {{"username", "ann"}, {"password", "hunter-22"}});
    dev.analytics.logEvent("update_push_registration_id", {{"pushRegistrationId", "device-token-xyz"}});
    dev.attribution.track("a1b2c3");
    dev.push.receiveToken("device-token-xyz");
    dev.push.receiveMessage({{"type", "FriendRequest"}, {"authToken", "auth-abc"}});

    EXPECT_EQ(tokenHeard, "device-token-xyz") << "the app still gets the token itself";
    EXPECT_EQ(dev.analytics.events().size(), 2u);
    EXPECT_EQ(dev.attribution.tracked(), std::vector<std::string>{"a1b2c3"});
    for (const char* secret : {"hunter-22", "device-token-xyz", "auth-abc"}) {
        EXPECT_FALSE(data.anyFileContains(secret)) << secret;
    }

    const auto analytics = lines(data / "analytics.jsonl");
    ASSERT_EQ(analytics.size(), 2u);
    EXPECT_EQ(analytics[0]["event"], "click_login");
    EXPECT_EQ(analytics[0]["parameters"]["username"], "ann");
    EXPECT_TRUE(analytics[0].contains("time"));
    EXPECT_EQ(lines(data / "attribution.jsonl").at(0)["event"], "a1b2c3");
    const auto push = lines(data / "push.jsonl");
    ASSERT_EQ(push.size(), 2u);
    EXPECT_EQ(push[1]["data"]["type"], "FriendRequest");
}

TEST(Sinks, StandInsRecordWhatTheyWereAsked) {
    TempFolder data;
    TempFolder keys;
    device::Device dev({data.path(), keys.path()});
    dev.shareSheet.share({"Come & Play", "Stumpwell", "Beat me https://store"});
    dev.notifications.schedule({3600, "Title", "Sub", "Ticker", "small", "large", "extra", -1});
    dev.task.moveToBack();
    EXPECT_EQ(dev.shareSheet.shares().at(0).text, "Beat me https://store");
    EXPECT_EQ(dev.notifications.scheduled().at(0).delaySeconds, 3600);
    EXPECT_EQ(dev.task.movedToBackCount(), 1);
    dev.notifications.clear();
    EXPECT_TRUE(dev.notifications.scheduled().empty());
}
