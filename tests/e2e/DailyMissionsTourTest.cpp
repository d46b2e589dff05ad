// The daily missions visit of the autoplay against the embedded backend: a match played makes the
// day's match mission claimable, the claim pays once and the hub's coins grow by exactly the rewards
// paid; after a restart on the same day it stays claimed, and once the backend's day rolls over the
// missions start again and the next match makes it claimable anew.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>

#include "ClientRun.h"
#include "DailyMissionsTour.h"
#include "TempFolder.h"
#include "localbackend/LocalBackend.h"

namespace {

constexpr int kRunFrames = 40'000;
constexpr std::int64_t kNoon = 1'767'571'200 + 12 * 3600;
constexpr std::int64_t kDay = 86400;

app::AutoplayOptions touring(int matches, std::optional<app::Credentials> registerAs = std::nullopt) {
    app::AutoplayOptions options;
    options.matches = matches;
    options.registerAs = std::move(registerAs);
    options.tours = {std::make_shared<app::DailyMissionsTour>()};
    return options;
}

struct Summary {
    int claims = -1, paid = -1, before = -1, after = -1;
};

// The tour's closing line: claims, coins paid, and the hub's coins before and after.
Summary summaryOf(const app::Autoplay& player) {
    const std::regex line(R"(daily missions: (\d+) claimed, (\d+) coins paid; hub coins (\d+) -> (\d+))");
    Summary s;
    for (const auto& l : player.lines()) {
        std::smatch m;
        if (std::regex_match(l, m, line)) s = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
    }
    return s;
}

TEST(DailyMissionsTour, TheMatchMissionPaysOnceADayByTheBackendsClock) {
    TempFolder folder;
    {
        e2e::ClientRun run(folder.path(), touring(1, app::Credentials{"e2e_missions", "Long-enough-7"}));
        ASSERT_TRUE(run.started());
        run.setBackendClock(kNoon);
        ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kRunFrames)) << run.where();
        // The achievements the match brought close were shown over the hub, and closed.
        EXPECT_TRUE(run.said("achievement missions: Play 5 matches 1 / 5")) << run.where();
        EXPECT_TRUE(run.said("achievement missions: closed")) << run.where();
        EXPECT_TRUE(run.said("daily missions: Daily match 1/1 [Claim]")) << run.where();
        EXPECT_TRUE(run.said("daily missions: claiming Daily match (50 coins)")) << run.where();
        EXPECT_TRUE(run.said("daily missions: paid: Daily match: 50 coins claimed")) << run.where();
        const Summary s = summaryOf(run.player());
        EXPECT_GE(s.claims, 1) << run.where();
        EXPECT_GE(s.paid, 50);
        EXPECT_EQ(s.after - s.before, s.paid) << run.where();
        // The backend paid the same into the stored record.
        const auto& players = run.app().host().localBackend()->state()["players"];
        for (const auto& record : players) {
            if (record.value("email", std::string()) != "e2e_missions") continue;
            EXPECT_EQ(record["coins"].get<int>(), s.after);
        }
    }
    {
        e2e::ClientRun run(folder.path(), touring(0));
        ASSERT_TRUE(run.started());
        run.setBackendClock(kNoon + 3600);
        ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kRunFrames)) << run.where();
        EXPECT_TRUE(run.said("daily missions: Daily match 1/1 [Claimed]")) << run.where();
        const Summary s = summaryOf(run.player());
        EXPECT_EQ(s.claims, 0) << run.where();
        EXPECT_EQ(s.after, s.before);
    }
    {
        e2e::ClientRun run(folder.path(), touring(1));
        ASSERT_TRUE(run.started());
        run.setBackendClock(kNoon + 12 * 3600);  // the next midnight
        ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kRunFrames)) << run.where();
        EXPECT_TRUE(run.said("daily missions: Daily match 1/1 [Claim]")) << run.where();
        EXPECT_TRUE(run.said("daily missions: paid: Daily match: 50 coins claimed")) << run.where();
        const Summary s = summaryOf(run.player());
        EXPECT_EQ(s.after - s.before, s.paid) << run.where();
        const auto& players = run.app().host().localBackend()->state()["players"];
        for (const auto& record : players) {
            if (record.value("email", std::string()) != "e2e_missions") continue;
            EXPECT_EQ(record["dailyMissions"]["day"].get<std::int64_t>(), (kNoon + 12 * 3600) / kDay);
        }
    }
}

}  // namespace
