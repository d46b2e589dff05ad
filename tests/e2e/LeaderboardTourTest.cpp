// The leaderboards visit of the autoplay: after a match it prints the player's rank and value on every
// board, and they are what the embedded backend keeps for the player.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "LeaderboardTour.h"
#include "TempFolder.h"
#include "localbackend/Leaderboards.h"
#include "localbackend/LocalBackend.h"

namespace {

// Registers a fresh account, plays one match with the tour, then rebuilds the expected printout
// from the backend's own state and compares the two as whole lists. The backend is read only once
// the autoplay has finished, so the match already counts in the values.
constexpr int kRunFrames = 40'000;

TEST(LeaderboardTour, EveryBoardShowsTheRankAndValueTheBackendKeepsForThePlayer) {
    TempFolder folder;
    const app::Credentials account{"e2e_boards", "Long-enough-7"};
    app::AutoplayOptions options;
    options.matches = 1;
    options.registerAs = account;
    options.tours = {std::make_shared<app::LeaderboardTour>()};
    e2e::ClientRun run(folder.path(), options);
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kRunFrames)) << run.where();

    localbackend::LocalBackend& server = *run.app().host().localBackend();
    const std::string me = server.state()["accounts"][account.userName]["userId"];
    // Read after the match, since the level goes into both the last board's printed title and its
    // code.
    const std::string level = server.state()["players"][me]["playerLevel"];
    struct Board {
        std::string line;  // the start of the tour's line
        std::string code;
        // The key in a board entry whose integer follows "value " in the printed line.
        const char* value;
    };
    // The order matters: it must be the order in which the tour prints the boards.
    const std::vector<Board> boards{
        {"leaderboards: XP LeaderBoard: ", "XPLB", "MAX-xpValue"},
        {"leaderboards: Honor LeaderBoard: ", "HonorOriginalLB", "LAST-honorValue"},
        {"leaderboards: Leading Run Scorer: ", "MostRunsLB", "SUM-runs"},
        {"leaderboards: Leading Wicket Taker: ", "MostWicketsLB", "SUM-wickets"},
        {"leaderboards: Highest Score: ", "HighScoreLB", "MAX-runs"},
        {"leaderboards: " + level + " LeaderBoard: ", "PLAYER_LEVEL_LB.playerLevel." + level, "xp"},
    };
    std::vector<std::string> printed;
    for (const auto& line : run.player().lines()) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        if (line.rfind("leaderboards: ", 0) == 0) printed.push_back(line);
    }
    std::vector<std::string> expected;
    for (const auto& board : boards) {
        const auto entries = localbackend::leaderboardEntries(server, board.code);
        const auto mine = std::find_if(entries.begin(), entries.end(),
                                       [&](const nlohmann::json& e) { return e["userId"] == me; });
        // Stops the test before the end iterator would be dereferenced below when the player has
        // no entry on a board.
        ASSERT_NE(mine, entries.end()) << board.code;
        expected.push_back(board.line + "rank " + std::to_string((*mine)["rank"].get<int>()) + ", value " +
                           std::to_string((*mine)[board.value].get<int>()));
    }
    // Comparing whole lists also catches a missing, extra, repeated or reordered line.
    EXPECT_EQ(printed, expected) << run.where();
}

}  // namespace
