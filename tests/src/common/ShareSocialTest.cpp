/*
 * Checks that sharing a message and scheduling a local notification reach the device layer with
 * the right values. Sharing is deferred: ShareMessage only starts it, and the share sheet receives
 * the intent once a frame has run. The store link is static state, so a test that changes it must
 * put it back.
 */
#include "common/ShareSocial.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "RootFixture.h"
#include "common/LocalPN.h"
#include "device/Device.h"

namespace {

using namespace com::tarnwickgames;
using common::ShareSocial;

class ShareSocialTest : public testsupport::RootFixture {
protected:
    device::Device& device() { return *get<device::Device>(); }
};

TEST_F(ShareSocialTest, SharesTheTextWithSubjectTitleAndStoreLinkAtTheEndOfTheFrame) {
    ShareSocial& share = ShareSocial::agent();
    share.ShareMessage("Join my tournament 42! ");
    // Nothing may have been sent yet; the intent appears only after the next frame.
    EXPECT_TRUE(device().shareSheet.shares().empty());
    frames(1);
    ASSERT_EQ(device().shareSheet.shares().size(), 1u);
    const device::ShareIntent& sent = device().shareSheet.shares()[0];
    EXPECT_EQ(sent.subject, "Come & Play this Awesome Game with Me!");
    EXPECT_EQ(sent.title, "Stumpwell");
    EXPECT_EQ(sent.text, std::string("Join my tournament 42! ") + ShareSocial::storeLink());
    EXPECT_EQ(share.body, sent.text);
    // One instance, kept across scene loads.
    EXPECT_EQ(&ShareSocial::agent(), &share);
    EXPECT_EQ(&share.gameObject().scene(), &runtime.scenes().keptScene());
}

TEST_F(ShareSocialTest, AnEmptyMessageSharesOnlyTheConfiguredLink) {
    ShareSocial::setStoreLink("https://store.example.com/apps/other");
    ShareSocial::agent().ShareMessage("");
    frames(1);
    // The default is restored before the first ASSERT, because a failing ASSERT leaves the test at
    // once and the changed link would then reach later tests.
    ShareSocial::setStoreLink(ShareSocial::kDefaultStoreLink);
    ASSERT_EQ(device().shareSheet.shares().size(), 1u);
    EXPECT_EQ(device().shareSheet.shares()[0].text, "https://store.example.com/apps/other");
}

TEST_F(ShareSocialTest, LocalNotificationsUseWholeSecondsAndRequestCodeMinusOne) {
    common::LocalPN::sheduleNotification(90.75, "Daily bonus", "Ready", "Bonus!", "small", "large", "{}", 7);
    common::LocalPN::sheduleNotification(-3.0, "t", "s", "k", "", "", "", 1);
    // NaN needs its own handling, since converting it to an integer is undefined in C++; it
    // becomes a delay of 0, as a negative delay does.
    common::LocalPN::sheduleNotification(std::numeric_limits<double>::quiet_NaN(), "t", "s", "k", "", "", "", 1);
    const auto& scheduled = device().notifications.scheduled();
    ASSERT_EQ(scheduled.size(), 3u);
    // The fraction is cut off, so 90.75 becomes 90 and not 91, and the request code passed as 7
    // arrives as -1.
    EXPECT_EQ(scheduled[0], (device::LocalNotification{90, "Daily bonus", "Ready", "Bonus!", "small", "large", "{}", -1}));
    EXPECT_EQ(scheduled[1].delaySeconds, 0);
    EXPECT_EQ(scheduled[2].delaySeconds, 0);
}

}  // namespace
