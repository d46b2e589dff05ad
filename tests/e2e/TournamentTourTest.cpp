// The tournaments visit of the autoplay against the embedded backend: it joins, plays the tournament's
// match, opens the board, creates a private tournament and finds it by code, and claims a reward;
// the coins move by exactly the fee and the reward, and the backend keeps all of it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "TempFolder.h"
#include "TournamentTour.h"
#include "localbackend/LocalBackend.h"

namespace {

constexpr int kRunFrames = 60'000;

bool printed(const std::vector<std::string>& lines, const std::string& start, const std::string& part = "") {
    for (const auto& line : lines) {
        if (line.rfind(start, 0) == 0 && line.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST(TournamentTour, JoinPlayBoardCreateSearchAndClaimAgainstTheEmbeddedBackend) {
    TempFolder folder;
    const app::Credentials account{"e2e_cups", "Long-enough-7"};
    app::AutoplayOptions options;
    options.matches = 1;
    options.registerAs = account;
    options.tours = {std::make_shared<app::TournamentTour>()};
    e2e::ClientRun run(folder.path(), options);
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kRunFrames)) << run.where();

    const auto& lines = run.player().lines();
    EXPECT_TRUE(printed(lines, "tournaments: joined ", "(the fee exactly)")) << run.where();
    EXPECT_TRUE(printed(lines, "tournaments: back from the match; ")) << run.where();
    EXPECT_TRUE(printed(lines, "tournaments: ", " Leaderboard: 1. ")) << run.where();
    EXPECT_TRUE(printed(lines, "tournaments: the code ", "finds Autoplay Cup")) << run.where();
    EXPECT_TRUE(printed(lines, "tournaments: claimed Welcome Cup", "(the reward exactly)")) << run.where();

    localbackend::LocalBackend& server = *run.app().host().localBackend();
    const std::string me = server.state()["accounts"][account.userName]["userId"];
    const auto& all = server.state()["tournaments"];
    int created = 0;
    int joined = 0;
    for (const auto& [tid, t] : all.items()) {
        if (t.value("name", "") == "Autoplay Cup" && t.value("creator", "") == me) ++created;
        if (!t.value("welcome", false) && t.contains("entrants") && t["entrants"].contains(me)) {
            ++joined;
            EXPECT_EQ(t["standings"][me].value("totalMatches", 0), 1) << tid;  // the match played counts
        }
    }
    EXPECT_EQ(created, 1);
    EXPECT_EQ(joined, 1);
    EXPECT_TRUE(all["welcome-cup"]["entrants"][me].value("claimed", false));
}

}  // namespace
