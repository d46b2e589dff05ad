// The campaign visit of the autoplay against the embedded backend: it unlocks the first campaign
// match, plays it, comes back to the campaign (not the hub) and leaves to the hub; the coins move by
// exactly the price and the reward, and the backend keeps the match's progress.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CampaignTour.h"
#include "ClientRun.h"
#include "TempFolder.h"
#include "localbackend/LocalBackend.h"

namespace {

constexpr int kRunFrames = 60'000;

const std::string* printed(const std::vector<std::string>& lines, const std::string& start, const std::string& part = "") {
    for (const auto& line : lines) {
        if (line.rfind(start, 0) == 0 && line.find(part) != std::string::npos) return &line;
    }
    return nullptr;
}

TEST(CampaignTour, UnlockPlayAndComeBackToTheCampaignAgainstTheEmbeddedBackend) {
    TempFolder folder;
    const app::Credentials account{"e2e_campaign", "Long-enough-7"};
    app::AutoplayOptions options;
    options.matches = 1;
    options.registerAs = account;
    options.cardChoice = app::CardChoice::Hint;
    options.tours = {std::make_shared<app::CampaignTour>()};
    // As the app runs it: without the player's history, so the tour reads only what a long run keeps.
    std::vector<std::string> lines;
    options.print = [&lines](const std::string& line) { lines.push_back(line); };
    e2e::ClientRun run(folder.path(), options);
    run.player().setKeepHistory(false);
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kRunFrames)) << run.where();

    EXPECT_TRUE(printed(lines, "campaign: Ravi Ashwood Campaign: Stumpwell XI Vs Riverside Rovers, Score 6 runs to win, "
                               "reward 60 coins"))
        << run.where();
    EXPECT_TRUE(printed(lines, "campaign: \"Unlocked for 20 coins\"")) << run.where();
    EXPECT_TRUE(printed(lines, "campaign: playing Stumpwell XI Vs ")) << run.where();
    const std::string* back = printed(lines, "campaign: back on the campaign after the match; target ");
    ASSERT_TRUE(back) << run.where();
    EXPECT_TRUE(printed(lines, "campaign: back on the hub; hub coins ", ": exactly)")) << run.where();

    localbackend::LocalBackend& server = *run.app().host().localBackend();
    const std::string me = server.state()["accounts"][account.userName]["userId"];
    const auto& progress = server.state()["players"][me]["campaigns"]["campaign-ashwood-m1"];
    EXPECT_TRUE(progress.value("unlocked", false));
    const bool reached = back->find(" reached") != std::string::npos && back->find("not reached") == std::string::npos;
    EXPECT_EQ(progress.value("completed", false), reached);
}

}  // namespace
