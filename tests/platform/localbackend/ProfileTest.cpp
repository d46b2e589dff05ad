/*
 * Feeds finished matches straight into the statistics and reads them back through the client's
 * request, so no match has to be played. Each match is recorded once per player, from that
 * player's side, and the profile then sets the player's own figures beside the highest among all
 * players. Accounts must be registered first because records go by user id. The other tests cover
 * a player without matches and the sign-out.
 */
#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "localbackend/Profile.h"

namespace {

using nlohmann::json;

class PlayerStatistics : public BackendFixture {
protected:
    // Reads the id from the server's state, where accounts are keyed by login; the account must
    // already be registered.
    std::string idOf(const std::string& login) { return server->state()["accounts"][login]["userId"]; }

    // A finished one-innings-each match between `a` (batting first) and `b`.
    static json match(const std::string& a, int aRuns, int aBalls, bool aOut, const std::string& b, int bRuns,
                      int bBalls, bool bOut, const std::string& matchType = "practice_match",
                      const std::string& tournamentId = "") {
        // Innings order matters: `a` bats first, and each innings names its bowler too, so the
        // same entry supplies one player's batting and the other's bowling figures.
        return {{"matchType", matchType},
                {"tournamentId", tournamentId},
                {"match",
                 {{"innings",
                   {{{"batter", a}, {"bowler", b}, {"total", aRuns}, {"balls", aBalls}, {"wicket", aOut}},
                    {{"batter", b}, {"bowler", a}, {"total", bRuns}, {"balls", bBalls}, {"wicket", bOut}}}}}}};
    }

    // Without a name the answer is about the player signed in on this connection.
    json stats(const std::string& userName = "") {
        const auto answer = call(backend::Request::event("GetPlayerStats").with("gameName", "Cricket").with("userName", userName));
        EXPECT_FALSE(answer.hasErrors());
        return answer.scriptData().value().at("profile");
    }
};

TEST_F(PlayerStatistics, TheStatisticsAreThoseOfTheMatchesPlayedBesideTheBestOfAllPlayers) {
    startClient();
    // The order of these registrations matters: the later one takes over the connection, so
    // stats() without a name reports ann.
    registerAccount("bob", "bob-pass-1");
    registerAccount("ann", "ann-pass-1");  // signed in last
    const std::string ann = idOf("ann"), bob = idOf("bob");
    localbackend::recordMatchStatistics(*server, match(ann, 12, 3, true, bob, 8, 4, true), ann, "won");
    localbackend::recordMatchStatistics(*server, match(ann, 12, 3, true, bob, 8, 4, true), bob, "lost");
    localbackend::recordMatchStatistics(*server, match(bob, 30, 6, false, ann, 4, 2, true, "friends_match"), ann, "lost");
    localbackend::recordMatchStatistics(*server, match(bob, 30, 6, false, ann, 4, 2, true, "friends_match"), bob, "won");
    // Recorded for ann only, so bob's totals stay at two matches and 38 runs.
    localbackend::recordMatchStatistics(*server, match(ann, 6, 6, false, bob, 5, 6, false, "skill_match", "t-1"), ann, "won");

    const json mine = stats();
    const json& bat = mine["battingStats"];
    EXPECT_EQ(bat["matches"]["playerTotalMatches"], 3);
    // 12 + 4 + 6, one innings from each match.
    EXPECT_EQ(bat["runs"]["playerTotalRuns"], 22);
    EXPECT_EQ(bat["runs"]["highestRuns"], 38);  // bob's 8 + 30
    EXPECT_EQ(bat["highScore"]["playerHighScore"], 12);
    EXPECT_EQ(bat["highScore"]["highestHighScore"], 30);
    // Only the third match left ann not out, which also gives the two dismissals for the average:
    // 22 / 2 = 11.
    EXPECT_EQ(bat["notOuts"]["playerTotalNotOuts"], 1);
    EXPECT_DOUBLE_EQ(bat["strikeRate"]["playerSR"].get<double>(), 200.0);  // 22 runs from 11 balls
    EXPECT_DOUBLE_EQ(bat["battingAvg"]["playerBattingAvg"].get<double>(), 11.0);  // two dismissals
    const json& bowl = mine["bowlingStats"];
    EXPECT_EQ(bowl["matches"]["playerTotalMatches"], 3);
    EXPECT_EQ(bowl["wickets"]["playerTotalWickets"], 1);  // bob out in the first match only
    // The keys clients read for the bowling average.
    EXPECT_DOUBLE_EQ(bowl["bowlingAvg"]["playerBattingAvg"].get<double>(), 43.0);  // 8 + 30 + 5 conceded, one wicket
    EXPECT_TRUE(bowl["bowlingAvg"].contains("highestBowlingAvg"));
    // Balls bowled are 4 + 6 + 6 = 16, and 43 / 16 * 6 = 16.125, rounded to two decimals.
    EXPECT_DOUBLE_EQ(bowl["economy"]["playerEconomy"].get<double>(), 16.13);  // 43 runs in 16 balls
    // The friends match counts as a challenge and the skill match with a tournament id as a
    // tournament; the practice win appears in neither.
    EXPECT_EQ(mine["matchStats"]["Challenges"], (json{{"wins", 0}, {"losses", 1}, {"draws", 0}}));
    EXPECT_EQ(mine["matchStats"]["Tournaments"], (json{{"wins", 1}, {"losses", 0}, {"draws", 0}}));
    // Won, lost, won: the loss resets the streak, so only the last win counts.
    EXPECT_EQ(mine["winningStreak"], 1);
    EXPECT_EQ(mine["profileInfo"]["playerLevel"], "Beginner");
    ASSERT_EQ(mine["playerLevels"].size(), 10u);
    EXPECT_EQ(mine["playerLevels"][9]["level"], "Legend");

    // Another player's statistics by login name (any case) or shown name.
    EXPECT_EQ(stats("BOB")["battingStats"]["runs"]["playerTotalRuns"], 38);
    EXPECT_EQ(stats("bob")["profileInfo"]["playerName"], "bob");
    // Calls the server directly because stats() expects an answer without errors.
    const auto unknown = call(backend::Request::event("GetPlayerStats").with("gameName", "Cricket").with("userName", "nobody"));
    EXPECT_EQ(unknown.errorData().getString("userName"), "UNKNOWN");
}

TEST_F(PlayerStatistics, APlayerWhoNeverPlayedHasZerosAndNoRank) {
    startClient();
    registerAccount("cat", "cat-pass-1");
    const json mine = stats();
    EXPECT_EQ(mine["battingStats"]["matches"]["playerTotalMatches"], 0);
    // With no dismissals there is nothing to divide by, and the average is given as 0.
    EXPECT_EQ(mine["battingStats"]["battingAvg"]["playerBattingAvg"], 0.0);
    // Rank 0 stands for no rank.
    EXPECT_EQ(mine["profileInfo"]["playerHonorRank"], 0);
    EXPECT_EQ(mine["winningStreak"], 0);
}

TEST_F(PlayerStatistics, LogoutSignsTheConnectionOut) {
    startClient();
    registerAccount("dan", "dan-pass-1");
    EXPECT_EQ(call(backend::Request::event("Logout")).scriptData().getString("Response"), "success");
    EXPECT_EQ(call(backend::Request::event("GetPlayerStats")).errorData().getString("authentication"), "NOTAUTHORIZED");
    // Signing out itself needs a signed-in player, so a second Logout is refused like any other
    // request.
    EXPECT_EQ(call(backend::Request::event("Logout")).errorData().getString("authentication"), "NOTAUTHORIZED");
}

}  // namespace
