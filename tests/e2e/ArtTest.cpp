// Every picture the client asks for on a whole run (each feature screen and a match) is in the
// assets folder, so no screen shows a bare placeholder where its art should be.

#include <gtest/gtest.h>

#include <string>

#include "AutoplayTour.h"
#include "ClientRun.h"
#include "TempFolder.h"
#include "engine/Assets.h"

namespace {

TEST(Art, EverySpriteAndAtlasTheClientAsksForExists) {
    TempFolder folder;
    app::AutoplayOptions options;
    options.matches = 1;
    options.tours = app::standardTours();
    options.registerAs = app::Credentials{"artlover", "a-long-password"};
    e2e::ClientRun run(folder.path(), options);
    ASSERT_TRUE(run.started());
    // The last tour (statistics and settings) has a fixed time: its screens open and show their
    // pictures well within it, whether or not its last steps succeed.
    const auto lastTourBegan = [&] {
        for (const auto& line : run.player().lines()) {
            if (line == "tour: statistics and settings") return true;
        }
        return false;
    };
    ASSERT_TRUE(run.runUntil([&] { return run.player().finished() || lastTourBegan(); },
                             app::autoplayFrameLimit(options.matches)))
        << run.where();
    run.runUntil([&] { return run.player().finished(); }, 1200);
    ASSERT_FALSE(run.player().outcomes().empty()) << "the run reached the match screens";
    std::string missing;
    for (const auto& what : run.app().runtime().assets().missing()) missing += "\n  " + what;
    EXPECT_TRUE(missing.empty()) << "missing art:" << missing;
}

}  // namespace
