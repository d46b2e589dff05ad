// The client's own autoplay as the README's run command starts it: a fresh player registers, runs every
// standard tour and plays its match, and the run ends on the hub well within its frame limit. A tour
// that leaves a screen open, or one that waits for a widget that never shows, stalls this run. Every
// picture the run asks for is in the assets folder, so no screen shows a bare box where its art should be.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoplayTour.h"
#include "ClientRun.h"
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
    for (const auto& name : names) EXPECT_TRUE(run.said("tour: " + name + " done")) << name << "; " << run.where();

    std::string missing;
    for (const auto& what : run.app().runtime().assets().missing()) missing += "\n  " + what;
    EXPECT_TRUE(missing.empty()) << "missing art:" << missing;
}

}  // namespace
