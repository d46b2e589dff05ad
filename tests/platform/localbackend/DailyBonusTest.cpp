// The embedded backend's daily bonus: one claim a day by the backend's clock, the week going on
// from one day to the next, a missed day starting it again, and the claims kept over a restart.

#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "localbackend/DailyBonus.h"

namespace {

using nlohmann::json;

// Days are counted in fixed lengths of 86400 seconds, so kMonday + n * kDay is again a midnight
// for any whole n.
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kMonday = 1'767'571'200;  // a midnight of the backend's clock

class DailyBonus : public BackendFixture {
protected:
    void SetUp() override {
        // The client has to exist before the account can be registered, and the registration
        // creates the account entry from which playerId is read.
        startClient();
        registerAccount("ann", "ann-pass-1");
        playerId = server->state()["accounts"]["ann"]["userId"];
    }
    json calendar() {
        const auto answer = call(backend::Request::event("GetDailyBonusList").with("gameCode", "Cricket"));
        EXPECT_FALSE(answer.hasErrors());
        return answer.scriptData().value();
    }
    backend::Response claim() { return call(backend::Request::event("ClaimDailyBonus").with("gameCode", "Cricket")); }
    // Reads the stored balance and not an answer, so a claim that reports a payment without making
    // it is noticed.
    int coins() { return server->state()["players"][playerId]["coins"].get<int>(); }
    // The 0-based plain day that is claimable now, or -1.
    int claimableDay() {
        // Asks for a fresh calendar on each call. The plain days are searched first, and the
        // week's own bonus comes back as 6, the place after the plain days 0 to 5.
        const json c = calendar();
        const json& days = c["ListOfDailyBonus"]["dayBonus"];
        for (std::size_t i = 0; i < days.size(); ++i) {
            if (days[i]["isAvailableToClaim"] == true) return static_cast<int>(i);
        }
        return c["ListOfDailyBonus"]["currentWeekBonus"]["isAvailableToClaim"] == true ? 6 : -1;
    }
    std::string playerId;
};

TEST_F(DailyBonus, OneClaimADayAndTheNextDayAtMidnight) {
    localbackend::setBackendClock(*server, kMonday + 10 * 3600);
    EXPECT_EQ(claimableDay(), 0);
    EXPECT_EQ(calendar()["remainingTime"], 0);
    const int before = coins();
    const auto paid = claim();
    ASSERT_FALSE(paid.hasErrors());
    EXPECT_EQ(paid.scriptData().getString("Value"), "50");
    EXPECT_EQ(paid.scriptData().getInt("Type"), 0);
    EXPECT_EQ(coins(), before + 50);
    // The second claim on the same day must be refused with errors and must also leave the balance
    // as the first one left it.
    EXPECT_TRUE(claim().hasErrors());
    EXPECT_EQ(coins(), before + 50);
    EXPECT_EQ(claimableDay(), -1);
    // The clock stands at 10:00, so 24 - 10 = 14 hours are left, which is 50400 seconds.
    EXPECT_EQ(calendar()["remainingTime"], 14 * 3600);  // until midnight
    EXPECT_EQ(calendar()["ListOfDailyBonus"]["dayBonus"][0]["isClaimed"], true);

    // The last second of the first day still offers nothing, and one second later the next day
    // opens. The pair fixes the exact boundary, so a rule of 24 hours since the claim at 10:00
    // would fail here.
    localbackend::setBackendClock(*server, kMonday + kDay - 1);
    EXPECT_EQ(claimableDay(), -1);
    localbackend::setBackendClock(*server, kMonday + kDay);
    EXPECT_EQ(claimableDay(), 1);
    EXPECT_EQ(claim().scriptData().getString("Value"), "75");
    EXPECT_EQ(coins(), before + 125);
}

TEST_F(DailyBonus, TheClaimsHoldOverARestartAndAMissedDayStartsTheWeekAgain) {
    localbackend::setBackendClock(*server, kMonday);
    ASSERT_FALSE(claim().hasErrors());
    startBackend();
    startClient();
    login("ann", "ann-pass-1");
    EXPECT_TRUE(claim().hasErrors());  // the same day, after the restart
    // The claim was made on day 0 and day 1 passes without one. On day 2 the week therefore offers
    // day 0 again and not day 1.
    localbackend::setBackendClock(*server, kMonday + 2 * kDay);
    EXPECT_EQ(claimableDay(), 0);
}

TEST_F(DailyBonus, AfterTheSeventhDayTheWeekStartsAgain) {
    for (int day = 0; day < 7; ++day) {
        localbackend::setBackendClock(*server, kMonday + day * kDay + 60);
        // Each round needs the claim of the round before, so a failure ends the test at once
        // instead of repeating itself for the later days.
        ASSERT_EQ(claimableDay(), day) << day;
        ASSERT_FALSE(claim().hasErrors()) << day;
    }
    EXPECT_EQ(calendar()["ListOfDailyBonus"]["currentWeekBonus"]["isClaimed"], true);
    // This is the day straight after the seventh claim, so no day was missed. The return to 0
    // comes from the completed week alone.
    localbackend::setBackendClock(*server, kMonday + 7 * kDay);
    EXPECT_EQ(claimableDay(), 0);
}

}  // namespace
