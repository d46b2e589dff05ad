// The achievements visit of the autoplay against the embedded backend: after a match it claims what the
// panel offers, and the hub's coins grow by exactly the rewards paid.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>

#include "AchievementsTour.h"
#include "ClientRun.h"
#include "TempFolder.h"
#include "localbackend/LocalBackend.h"

namespace {

constexpr int kRunFrames = 40'000;

TEST(AchievementsTour, AMatchPlayedMakesAchievementsClaimableAndTheHubCoinsGrowByTheirRewards) {
    TempFolder folder;
    app::AutoplayOptions options;
    options.matches = 1;
    options.registerAs = app::Credentials{"e2e_trophies", "Long-enough-7"};
    options.tours = {std::make_shared<app::AchievementsTour>()};
    e2e::ClientRun run(folder.path(), options);
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.runUntil([&] { return run.player().finished(); }, kRunFrames)) << run.where();

    int paid = 0;
    int claims = 0;
    std::string summary;
    const std::regex reward(R"(achievements: (\d+) coins claimed successfully)");
    for (const auto& line : run.player().lines()) {
        std::smatch m;
        if (std::regex_match(line, m, reward)) paid += std::stoi(m[1]);
        if (line.rfind("achievements: claiming ", 0) == 0) ++claims;
        if (line.find(" claimed; hub coins ") != std::string::npos) summary = line;
    }
    // One match played makes at least its match-count level claimable.
    EXPECT_GE(claims, 1) << run.where();
    const std::regex coins(R"(achievements: (\d+) claimed; hub coins (\d+) -> (\d+))");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(summary, m, coins)) << summary;
    EXPECT_EQ(std::stoi(m[1]), claims);
    EXPECT_EQ(std::stoi(m[3]) - std::stoi(m[2]), paid);

    // The claims are the backend's: stored with the player and paid into the record.
    auto& players = run.app().host().localBackend()->state()["players"];
    const auto mine = std::find_if(players.begin(), players.end(), [](const nlohmann::json& record) {
        return record.value("email", std::string()) == "e2e_trophies";
    });
    ASSERT_NE(mine, players.end());
    EXPECT_EQ((*mine)["achievementClaims"].value("MatchCount", 0), 1);
    EXPECT_EQ((*mine)["coins"].get<int>(), std::stoi(m[3]));
}

}  // namespace
