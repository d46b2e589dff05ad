/*
 * Checks what the parts of a device::Device keep in memory and what they write to disk. Analytics,
 * attribution and share calls go to lists in memory that keep only the newest entries; analytics,
 * attribution and push also add JSON lines to files in the data folder, with secrets replaced on
 * the way. By default a line can be read back right after the call. With the third option false
 * the lines go through the shared engine::FileWriter, and a test must call flush() before it reads
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "TempFolder.h"
#include "device/Device.h"
#include "device/RecentHistory.h"
#include "device/Redaction.h"
#include "engine/FileWriter.h"
#include "log/Log.h"

namespace {

// parse() throws on a blank line or on two records run together, so a damaged file fails the test
// that reads it.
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
    // "tokenId" and "pushRegistrationIdCount" contain a secret name but go on after it, while
    // "authToken" ends in one. A plain search for the name anywhere in the text would therefore
    // redact too much.
    for (const char* name : {"username", "event", "gamecode", "pushRegistrationIdCount", "tokenId", "deviceOS"}) {
        EXPECT_FALSE(device::isSecretName(name)) << name;
    }
}

TEST(Redaction, SecretsAreReplacedAtEveryDepth) {
    // By nlohmann's brace rules "list" becomes the array [{"token":"t1"}, 5], since its elements
    // are not all name and value pairs. The redaction thus has to pass through an object and an
    // array to reach the token.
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
    // The listener is set before the token arrives, and it must hear the real value: redaction
    // applies to what is written, not to what is handed on.
    dev.push.onToken([&](const std::string& token) { tokenHeard = token; });

    dev.analytics.logEvent("click_login", {{"username", "ann"}, {"password", "hunter-22"}});
    dev.analytics.logEvent("update_push_registration_id", {{"pushRegistrationId", "device-token-xyz"}});
    dev.attribution.track("a1b2c3");
    dev.push.receiveToken("device-token-xyz");
    dev.push.receiveMessage({{"type", "FriendRequest"}, {"authToken", "auth-abc"}});

    EXPECT_EQ(tokenHeard, "device-token-xyz") << "the app still gets the token itself";
    EXPECT_EQ(dev.analytics.events().size(), 2u);
    EXPECT_EQ(dev.attribution.tracked(), std::vector<std::string>{"a1b2c3"});
    // The search takes in the whole data folder and is not tied to the files read below, so a
    // secret written to some other file there would be found too.
    for (const char* secret : {"hunter-22", "device-token-xyz", "auth-abc"}) {
        EXPECT_FALSE(data.anyFileContains(secret)) << secret;
    }

    const auto analytics = lines(data / "analytics.jsonl");
    ASSERT_EQ(analytics.size(), 2u);
    EXPECT_EQ(analytics[0]["event"], "click_login");
    EXPECT_EQ(analytics[0]["parameters"]["username"], "ann");
    EXPECT_TRUE(analytics[0].contains("time"));
    // at() throws when there is no record, so an empty file fails the test and is not read out of
    // bounds.
    EXPECT_EQ(lines(data / "attribution.jsonl").at(0)["event"], "a1b2c3");
    const auto push = lines(data / "push.jsonl");
    ASSERT_EQ(push.size(), 2u);
    // Records stand in call order: the token came first, so the message is at index 1.
    EXPECT_EQ(push[1]["data"]["type"], "FriendRequest");
}

TEST(Sinks, StandInsRecordWhatTheyWereAsked) {
    TempFolder data;
    TempFolder keys;
    device::Device dev({data.path(), keys.path()});
    dev.shareSheet.share({"Come & Play", "Stumpwell", "Beat me https://store"});
    // The fields are filled by position; the first, 3600, is the delay in seconds that is checked
    // below.
    dev.notifications.schedule({3600, "Title", "Sub", "Ticker", "small", "large", "extra", -1});
    dev.task.moveToBack();
    EXPECT_EQ(dev.shareSheet.shares().at(0).text, "Beat me https://store");
    EXPECT_EQ(dev.notifications.scheduled().at(0).delaySeconds, 3600);
    EXPECT_EQ(dev.task.movedToBackCount(), 1);
    dev.notifications.clear();
    EXPECT_TRUE(dev.notifications.scheduled().empty());
}

TEST(Sinks, RecordsKeepOnlyTheNewestEntriesWhileTheFilesKeepAll) {
    TempFolder data;
    TempFolder keys;
    device::Device dev({data.path(), keys.path()});
    // For a limit L this makes 2L + 3 entries, numbered 0 to 2L + 2, of which the last L remain.
    // Were L 10, there would be 23 entries, and 13 to 22 would be kept.
    const std::size_t count = device::recentHistoryLimit * 2 + 3;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        dev.analytics.logEvent("event_" + n);
        dev.attribution.track("t" + n);
        dev.shareSheet.share({"s", "t", "text " + n});
        // No dialog is answered in this test, so all of them stay open and the missing handler is
        // not needed.
        dev.dialogs.showMessage("title " + n, "m", nullptr);
    }
    const std::string last = std::to_string(count - 1);
    const std::string firstKept = std::to_string(count - device::recentHistoryLimit);
    ASSERT_EQ(dev.analytics.events().size(), device::recentHistoryLimit);
    EXPECT_EQ(dev.analytics.events().front().name, "event_" + firstKept);
    EXPECT_EQ(dev.analytics.events().back().name, "event_" + last);
    ASSERT_EQ(dev.attribution.tracked().size(), device::recentHistoryLimit);
    EXPECT_EQ(dev.attribution.tracked().back(), "t" + last);
    ASSERT_EQ(dev.shareSheet.shares().size(), device::recentHistoryLimit);
    EXPECT_EQ(dev.shareSheet.shares().front().text, "text " + firstKept);
    ASSERT_EQ(dev.dialogs.shown().size(), device::recentHistoryLimit);
    EXPECT_EQ(dev.dialogs.shown().back().title, "title " + last);
    EXPECT_EQ(dev.dialogs.current()->title, "title 0") << "open dialogs are not a record: the oldest still waits";
    // Trimming applies to the list in memory alone; the file still has a line for each event,
    // including those dropped from the list.
    EXPECT_EQ(lines(data / "analytics.jsonl").size(), count);
}

// As the app ships: the lines go to the file writer while the frames go on, each one in order.
TEST(Sinks, WithoutWaitingTheWriterAddsEveryLineInOrderAndAFailureIsLoggedOnce) {
    TempFolder data;
    TempFolder keys;
    {
        device::Device dev({data.path(), keys.path(), false});
        for (int i = 0; i < 200; ++i) dev.analytics.logEvent("event_" + std::to_string(i), {{"password", "hunter-22"}});
        dev.push.receiveToken("device-token-xyz");
    }
    // Without the flush some lines might still be waiting and the file would be read short. The
    // device is already destroyed here, so lines it handed over must not depend on it.
    engine::FileWriter::shared().flush();
    const auto analytics = lines(data / "analytics.jsonl");
    ASSERT_EQ(analytics.size(), 200u);
    // The number in each name equals the index of its line, so a swapped line shows as well as a
    // lost one.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(analytics[static_cast<std::size_t>(i)]["event"], "event_" + std::to_string(i));
    EXPECT_FALSE(data.anyFileContains("hunter-22"));
    EXPECT_FALSE(data.anyFileContains("device-token-xyz"));

    // A data folder that is a file: nothing can be written, which is said once.
    writeFile(data / "blocked", "a file");
    // The capture has to span the flush below, because a failed write may come to light only when
    // the writer gets to it, after logEvent() has returned.
    logging::Capture capture;
    {
        device::AnalyticsLogger analytics(data / "blocked", false);
        for (int i = 0; i < 3; ++i) analytics.logEvent("lost");
        EXPECT_EQ(analytics.events().size(), 3u) << "the record in memory keeps them";
    }
    engine::FileWriter::shared().flush();
    // Matches are counted because three events were lost and only one message is wanted;
    // contains() would be satisfied by three messages too.
    const auto said = std::count_if(capture.entries().begin(), capture.entries().end(), [](const logging::Entry& e) {
        return e.text.find("cannot be written") != std::string::npos;
    });
    EXPECT_EQ(said, 1);
}

TEST(RecentHistory, DropsTheOldestBeyondTheLimitEvenWhenTheListStartsLonger) {
    struct Case {
        std::vector<int> start;
        std::size_t limit;
        std::vector<int> expected;
    };
    // In the fourth case, appending 9 to {1, 2, 3, 4, 5} makes six entries, and three must go from
    // the front to leave {4, 5, 9}. Dropping just one for each append would leave five, and the
    // list would stay over its limit.
    const std::vector<Case> cases{
        {{}, 3, {9}},
        {{1, 2}, 3, {1, 2, 9}},
        {{1, 2, 3}, 3, {2, 3, 9}},
        {{1, 2, 3, 4, 5}, 3, {4, 5, 9}},  // longer than the limit already (the limit was lowered)
        {{1, 2}, 0, {9}},                 // the newest entry is always kept
    };
    for (const auto& c : cases) {
        // A copy, because appendRecent() changes the list in place and the message below still
        // needs the size it started with.
        auto list = c.start;
        device::appendRecent(list, 9, c.limit);
        EXPECT_EQ(list, c.expected) << "limit " << c.limit << ", " << c.start.size() << " at the start";
    }
}
