// The client's own autoplay as the README's run command starts it: a fresh player registers, runs every
// standard tour and plays its match, and the run ends on the hub well within its frame limit. A tour
// that leaves a screen open, or one that waits for a widget that never shows, stalls this run. Every
// picture the run asks for is in the assets folder, so no screen shows a bare box where its art should be.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AutoplayTour.h"
#include "ClientRun.h"
#include "ProfileTour.h"
#include "TempFolder.h"
#include "engine/Assets.h"

namespace {

TEST(StandardRun, EveryTourEndsAndTheRunFinishesOnTheHub) {
    TempFolder folder;
    app::AutoplayOptions options;
    options.matches = 1;
    options.tours = app::standardTours();
    options.registerAs = app::Credentials{"e2e_standard", "Long-enough-7"};
    const std::size_t tourCount = options.tours.size();
    std::vector<std::string> names;
    for (const auto& tour : options.tours) names.emplace_back(tour->name());

    e2e::ClientRun run(folder.path(), std::move(options));
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, app::autoplayFrameLimit(1))) << run.where();
    EXPECT_EQ(run.player().screen(), app::Screen::Hub) << run.where();
    ASSERT_EQ(names.size(), tourCount);
    for (const auto& name : names) {
        EXPECT_TRUE(run.said("tour: " + name + " done")) << name << "; " << run.where();
        EXPECT_TRUE(run.said("summary: tour " + name + ": done")) << name << "; " << run.where();
    }
    // The summary's results add up to the matches played: the practice match and the tours' own.
    const int played = run.player().matchesPlayed();
    EXPECT_GE(played, 2);
    EXPECT_TRUE(run.said("summary: matches: " + std::to_string(played) + " played (1 practice, " +
                         std::to_string(played - 1) + " in tours)"))
        << run.where();
    EXPECT_TRUE(run.said("summary: player e2e_standard, hub coins ")) << run.where();

    std::string missing;
    for (const auto& what : run.app().runtime().assets().missing()) missing += "\n  " + what;
    EXPECT_TRUE(missing.empty()) << "missing art:" << missing;
}

TEST(StandardRun, AStartAfterASignOutRegistersANewPlayerAtTheLoginPanel) {
    // The README's second start (--matches 0) signs out at its end; the start after it meets the login
    // panel with credentials nobody registered yet, and registers them there instead of being refused.
    TempFolder folder;
    const auto start = [&](const std::string& name) {
        app::AutoplayOptions options;
        options.matches = 0;
        options.tours.push_back(std::make_shared<app::ProfileTour>());  // signs out when no match is asked for
        options.registerAs = app::Credentials{name, "Long-enough-7"};
        e2e::ClientRun run(folder.path(), std::move(options));
        EXPECT_TRUE(run.started());
        EXPECT_TRUE(run.runUntil([&] { return run.player().finished(); }, app::autoplayFrameLimit(0))) << run.where();
        EXPECT_TRUE(run.said("settings: signed out")) << run.where();
        EXPECT_TRUE(run.said("summary: tour statistics and settings: done")) << run.where();
        return run.player().lines();
    };
    const auto first = start("e2e_first");
    const auto second = start("e2e_second");
    const auto has = [](const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_FALSE(has(first, "login: registering the new player e2e_first")) << "the first start registers from the hub";
    EXPECT_TRUE(has(second, "login: registering the new player e2e_second"));
    EXPECT_TRUE(has(second, "register: as e2e_second"));
}

}  // namespace
