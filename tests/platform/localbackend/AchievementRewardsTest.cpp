// The embedded backend's levelled achievements: counted from the match records, each level paid once,
// the payment kept over a restart.

#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "localbackend/Profile.h"

namespace {

using nlohmann::json;

// Drives the achievement events through a client and checks each answer against the server's own
// state. SetUp registers a player and writes match records straight into that state, so no match
// is played. The list gives progress towards the next level, and a claim pays that level into the
// player's coins. Tests that restart the backend must start a client and log in again before the
// next call.
class AchievementRewards : public BackendFixture {
protected:
    // The account must be registered first: a missing entry reads as null, and turning null into a
    // string throws.
    std::string idOf(const std::string& login) { return server->state()["accounts"][login]["userId"]; }

    json list() {
        const auto answer = call(backend::Request::event("PlayerAchievements").with("gameCode", "Cricket"));
        EXPECT_FALSE(answer.hasErrors());
        return answer.scriptData().value().at("listOfAchievements");
    }
    // Returns a copy, since callers pass a temporary list that is gone after the statement.
    static json entry(const json& achievements, const std::string& name) {
        for (const auto& a : achievements) {
            if (a["Name"] == name) return a;
        }
        ADD_FAILURE() << "no achievement " << name;
        return json::object();
    }
    // The whole response goes back because a refused claim still carries script data, such as a
    // "Value" of "0".
    backend::Response claim(const std::string& name) {
        return call(backend::Request::event("ClaimForAchievementReward")
                        .with("achievementName", name)
                        .with("gameCode", "Cricket"));
    }
    // Reads the stored balance rather than an answer, so a payment that was only announced would
    // not count.
    int coins() { return server->state()["players"][playerId]["coins"].get<int>(); }

    void SetUp() override {
        startClient();
        registerAccount("ann", "ann-pass-1");
        playerId = idOf("ann");
        // One match won with 24 runs and a wicket, as the match results record it.
        json& record = server->state()["players"][playerId];
        // These numbers reach the first level of all four achievements: 1 match, 1 win, 24 runs
        // against 20, and 1 wicket.
        record["careerStats"] = {{"matches", 1}, {"runs", 24}, {"wickets", 1}};
        record["statistics"] = {{"played", 1}, {"won", 1}};
    }

    // Key of the player's record under "players"; it stays valid when the backend restarts on the
    // same folder.
    std::string playerId;
};

TEST_F(AchievementRewards, TheListFollowsTheMatchRecords) {
    const json achievements = list();
    ASSERT_EQ(achievements.size(), 4u);
    struct Case {
        const char* name;
        int count;
        int target;
        int reward;
    };
    // RunScorer shows that the count is not cut off at the target: 24 runs stay 24 against 20.
    for (const Case& c : {Case{"MatchCount", 1, 1, 50}, Case{"Pro", 1, 1, 75}, Case{"RunScorer", 24, 20, 50},
                          Case{"WicketTaker", 1, 1, 50}}) {
        const json a = entry(achievements, c.name);
        EXPECT_EQ(a["CurrentCount"], c.count) << c.name;
        EXPECT_EQ(a["achievementValue"], c.target) << c.name;
        EXPECT_EQ(a["Rewards"], c.reward) << c.name;
        EXPECT_EQ(a["Currentlevel"], 1) << c.name;
        EXPECT_EQ(a["Levels"], 5) << c.name;
        EXPECT_EQ(a["IsAvailableToClaim"], true) << c.name;
        EXPECT_EQ(a["IsClaimed"], false) << c.name;
    }
}

TEST_F(AchievementRewards, ALevelPaysOnceAndStaysPaidOverARestart) {
    const int before = coins();
    const auto paid = claim("MatchCount");
    ASSERT_FALSE(paid.hasErrors());
    EXPECT_EQ(paid.scriptData().getString("Value"), "50");
    EXPECT_EQ(paid.scriptData().getBool("isClaimed"), true);
    EXPECT_EQ(paid.scriptData().getBool("isAvailableToClaim"), false);  // level 2 wants 5 matches
    EXPECT_EQ(coins(), before + 50);

    // Level 1 is paid and the next target is 5 matches, but the record has 1, so nothing more is
    // due.
    const auto again = claim("MatchCount");
    EXPECT_TRUE(again.hasErrors());
    EXPECT_EQ(again.scriptData().getString("Value"), "0");
    EXPECT_EQ(coins(), before + 50);

    // This drops the client as well, so a new one has to start and log in before the claim below.
    startBackend();
    startClient();
    login("ann", "ann-pass-1");
    EXPECT_TRUE(claim("MatchCount").hasErrors());
    const json a = entry(list(), "MatchCount");
    // Level 2 with its target of 5 shows that the paid level was read back; at level 1 the same
    // record would be claimable again.
    EXPECT_EQ(a["Currentlevel"], 2);
    EXPECT_EQ(a["achievementValue"], 5);
    EXPECT_EQ(a["IsAvailableToClaim"], false);
    EXPECT_EQ(coins(), before + 50);
}

TEST_F(AchievementRewards, UnknownOrUnreachedAchievementsPayNothing) {
    const int before = coins();
    // WicketTaker is now known but unreached, 0 of 1, while the other two names match no
    // achievement.
    server->state()["players"][playerId]["careerStats"]["wickets"] = 0;
    for (const char* name : {"", "NoSuchThing", "WicketTaker"}) {
        const auto answer = claim(name);
        EXPECT_TRUE(answer.hasErrors()) << name;
    }
    EXPECT_EQ(coins(), before);
}

TEST_F(AchievementRewards, AFinishedAchievementShowsItsStarsAndLeavesTheApplicableList) {
    json& record = server->state()["players"][playerId];
    // Claims are stored as the number of levels paid by name; 5 equals "Levels", so none is left.
    record["achievementClaims"] = {{"Pro", 5}};
    const json a = entry(list(), "Pro");
    EXPECT_EQ(a["RewardType"], "finished");
    EXPECT_EQ(a["IsClaimed"], true);
    EXPECT_EQ(a["IsAvailableToClaim"], false);
    // A finished entry carries 3 here instead of a coin reward such as the 75 of level 1.
    EXPECT_EQ(a["Rewards"], 3);
    const auto applicable = call(backend::Request::event("PlayerApplicableAchievements").with("gameCode", "Cricket"));
    ASSERT_FALSE(applicable.hasErrors());
    const json names = applicable.scriptData().value().at("applicableAchievements");
    // Four achievements less the finished one.
    ASSERT_EQ(names.size(), 3u);
    for (const auto& n : names) EXPECT_NE(n["Name"], "Pro");
}

}  // namespace
