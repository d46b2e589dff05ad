// The daily bonus visit of the autoplay against the embedded backend: claimed at the first start, not
// offered again at a second start on the same day, offered again once the backend's day rolls over.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ClientRun.h"
#include "DailyBonusTour.h"
#include "TempFolder.h"
#include "localbackend/LocalBackend.h"

namespace {

constexpr int kRunFrames = 40'000;
constexpr std::int64_t kNoon = 1'767'571'200 + 12 * 3600;

app::AutoplayOptions touring(std::optional<app::Credentials> registerAs = std::nullopt) {
    app::AutoplayOptions options;
    options.matches = 0;
    options.registerAs = std::move(registerAs);
    options.tours = {std::make_shared<app::DailyBonusTour>()};
    return options;
}

TEST(DailyBonusTour, ClaimedOnceADayByTheBackendsClock) {
    TempFolder folder;
    {
        e2e::ClientRun run(folder.path(), touring(app::Credentials{"e2e_bonus", "Long-enough-7"}));
        ASSERT_TRUE(run.started());
        run.setBackendClock(kNoon);
        ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kRunFrames)) << run.where();
        EXPECT_TRUE(run.said("daily bonus: Day 1: 50 coins")) << run.where();
        EXPECT_TRUE(run.said("daily bonus: hub coins 500 -> 550")) << run.where();
    }
    {
        e2e::ClientRun run(folder.path(), touring());
        ASSERT_TRUE(run.started());
        run.setBackendClock(kNoon + 3600);
        ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kRunFrames)) << run.where();
        EXPECT_TRUE(run.said("daily bonus: nothing to claim today")) << run.where();
        EXPECT_FALSE(run.said("daily bonus: Day")) << run.where();
    }
    {
        e2e::ClientRun run(folder.path(), touring());
        ASSERT_TRUE(run.started());
        run.setBackendClock(kNoon + 12 * 3600);  // the next midnight
        ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kRunFrames)) << run.where();
        EXPECT_TRUE(run.said("daily bonus: Day 2: 75 coins")) << run.where();
    }
}

}  // namespace
