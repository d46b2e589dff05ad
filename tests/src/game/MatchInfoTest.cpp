/*
 * Plays matches straight on MatchInfo and InningsInfo, without commands or screen, and checks the
 * numbers they derive. A match is driven in the pipeline's order: InitMatchInfo opens an innings,
 * UpdateTurn adds balls, and SetInningsDone fixes the total and the target before InitMatchInfo
 * opens the chase. The parameterised cases cover that arithmetic, and the single tests cover
 * operations without an innings, campaign chases, card lists and Clear. The last test takes the
 * model from the application root instead, to check that it is shared.
 */
#include "game/v2/IMatchInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RootFixture.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames::game::v2;

// Shared card lists for tests in which the cards themselves do not matter. UpdateTurn is also
// called with names that are not in the hand, such as "Bat_0", since scoring a ball does not
// depend on the hand.
const std::vector<std::string> hand{"Bat_1", "Bat_2", "Bat_3"};
const std::vector<std::string> next{"Bat_4", "Bat_5"};

// One match: the balls of each innings and what the model must compute from them.
struct MatchCase {
    const char* name;
    // A wicket is a ball bowled but adds no runs, so {4, -1, 6, 0} holds four balls and totals 10,
    // not 9.
    std::vector<int> first;  // runs of innings 1 (negative: wicket)
    int firstTotal;
    // One more than the first total, because the chasing side has to pass it: 10 gives 11, and an
    // innings without runs still gives 1.
    int target;
    std::vector<int> second;             // runs of innings 2
    // Needs one entry per ball of the second innings. It is read with at(), so a list that is too
    // short throws instead of reading past its end.
    std::vector<int> remainingTargets;   // after each ball of innings 2
    int secondTotal;
};

class MatchInfoTable : public ::testing::TestWithParam<MatchCase> {};

// Plays innings 1 by "ada" and innings 2 by "bo" the way the turn pipeline drives the model.
TEST_P(MatchInfoTable, BallsGiveOverTotalsScoresTargetAndChase) {
    const MatchCase& c = GetParam();
    MatchInfo match;
    match.InitMatchInfo("ada", "bo", hand, next, 1);
    for (std::size_t i = 0; i < c.first.size(); ++i) {
        match.UpdateTurn(1, "Bat_" + std::to_string(i), "Bowl_" + std::to_string(i), c.first[i],
                         static_cast<int>(i) + 1);
        // The ball countdown belongs to the chase. It stays at 0 through innings 1 and starts at 6
        // when innings 2 is opened.
        EXPECT_EQ(match.remainingBalls(), 0) << "innings 1 leaves the chase alone";
    }
    auto first = match.GetCurrentInning();
    ASSERT_TRUE(first);
    // Overs are numbered from 1 here. In the case without a ball the indexer must still give an
    // over with no runs and no balls, because this line and the next read it unconditionally.
    EXPECT_EQ((*first)[1].totalRuns, c.firstTotal);
    ASSERT_EQ((*first)[1].Balls().size(), c.first.size());
    // back() on an empty list is undefined behaviour, so the case without a ball skips this check.
    if (!c.first.empty()) {
        EXPECT_EQ((*first)[1].Balls().back(),
                  (BallInfo{c.first.back(), "Bowl_" + std::to_string(c.first.size() - 1),
                            "Bat_" + std::to_string(c.first.size() - 1)}));
    }
    EXPECT_EQ(first->TotalScore, 0) << "the total is set when the innings is marked done";
    // Closing the innings turns the running over total into TotalScore and sets Target. It comes
    // before innings 2 is opened because the chase is expected to start from that target.
    first->SetInningsDone();
    EXPECT_EQ(first->TotalScore, c.firstTotal);
    EXPECT_EQ(first->Target, c.target);

    // The names change places because the other player bats now: "bo" owns innings 2, which is how
    // GetMyScore tells the two totals apart below.
    match.InitMatchInfo("bo", "ada", hand, next, 2);
    EXPECT_EQ(match.currentInningId(), 2);
    // Compares pointers, so the last innings must be the same object that was closed above, not a
    // copy with equal values.
    EXPECT_EQ(match.GetLastInning(), first);
    EXPECT_EQ(match.remainingTarget(), c.target);
    EXPECT_EQ(match.remainingBalls(), 6);
    for (std::size_t i = 0; i < c.second.size(); ++i) {
        match.UpdateTurn(2, "Bat", "Bowl", c.second[i], static_cast<int>(i) + 1);
        // i counts from 0, so after the first ball 6 - 0 - 1 leaves 5. Wickets and dot balls use
        // up a ball like any other.
        EXPECT_EQ(match.remainingBalls(), 6 - static_cast<int>(i) - 1) << "ball " << i + 1;
        EXPECT_EQ(match.remainingTarget(), c.remainingTargets.at(i)) << "ball " << i + 1;
    }
    auto second = match.GetCurrentInning();
    second->SetInningsDone();
    EXPECT_EQ(second->TotalScore, c.secondTotal);
    // No innings follows the second one, so closing it leaves -1 in place of a target.
    EXPECT_EQ(second->Target, -1);
    EXPECT_EQ(match.GetMyScore("ada"), c.firstTotal);
    EXPECT_EQ(match.GetMyScore("bo"), c.secondTotal);
    // A name that batted in neither innings scores 0 rather than failing.
    EXPECT_EQ(match.GetMyScore("nobody"), 0);
}

// In "WicketInTheMiddle" 10 runs set 11; a four leaves 7 and the wicket leaves 7 again.
// "ChaseOvertaken" needs 2 and hits a six, giving -4: the remaining target is not held at zero
// once the chase is won.
INSTANTIATE_TEST_SUITE_P(
    Matches, MatchInfoTable,
    ::testing::Values(
        MatchCase{"WicketInTheMiddle", {4, -1, 6, 0}, 10, 11, {4, -1}, {7, 7}, 4},
        MatchCase{"AllWickets", {-1, -1, -1, -1, -1, -1}, 0, 1, {0, 1}, {1, 0}, 1},
        MatchCase{"SixSixes", {6, 6, 6, 6, 6, 6}, 36, 37, {6, 6, 6, 6, 6, 6}, {31, 25, 19, 13, 7, 1}, 36},
        MatchCase{"NoBallBowled", {}, 0, 1, {}, {}, 0},
        MatchCase{"ChaseOvertaken", {1}, 1, 2, {6}, {-4}, 6},
        MatchCase{"DotsAndSingles", {0, 1, 0, 2, 0, 3}, 6, 7, {2, 0, -1, 3}, {5, 5, 5, 2}, 5}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

TEST(MatchInfo, FreshModelHasNoMatch) {
    MatchInfo match;
    EXPECT_EQ(match.winner(), Winner::None);
    EXPECT_EQ(match.currentInningId(), 0);
    EXPECT_EQ(match.totalMatchOvers(), 1);
    EXPECT_TRUE(match.Innings().empty());
    EXPECT_FALSE(match.GetCurrentInning());
    EXPECT_FALSE(match.GetLastInning());
    EXPECT_FALSE(match.currentInning());
    EXPECT_EQ(match.GetNextCard(), "");
    // Operations on innings that do not exist change nothing and do not crash.
    logging::Capture log;
    match.UpdateTurn(1, "Bat", "Bowl", 4, 1);
    match.UpdateCards(1, hand, next);
    match.RemovePlayedCard("Bat_1");
    EXPECT_TRUE(match.Innings().empty());
    EXPECT_TRUE(log.contains("no such innings", logging::Level::Warning));
}

// A campaign match opens directly with innings 2. The flag and the campaign target are set before
// InitMatchInfo, which then starts the chase from 25 without looking for a first innings; a four
// leaves 21.
TEST(MatchInfo, CampaignChaseTakesItsTargetAndHasNoFirstInnings) {
    MatchInfo match;
    match.setIsCampaignMatch(true);
    match.setCampaignTarget(25);
    match.InitMatchInfo("ada", "bot", hand, next, 2);
    EXPECT_EQ(match.remainingTarget(), 25);
    EXPECT_EQ(match.remainingBalls(), 6);
    EXPECT_FALSE(match.GetLastInning());
    EXPECT_FALSE(match.GetInning(1));
    EXPECT_EQ(match.GetInning(2), match.currentInning());
    match.UpdateTurn(2, "Bat", "Bowl", 4, 1);
    EXPECT_EQ(match.remainingTarget(), 21);
}

// The same opening without the campaign flag has no source for a target, so the chase starts at 0
// and the log says so.
TEST(MatchInfo, SecondInningsWithoutAFirstIsLoggedNotACrash) {
    logging::Capture log;
    MatchInfo match;
    match.InitMatchInfo("ada", "bo", hand, next, 2);
    EXPECT_EQ(match.remainingTarget(), 0);
    EXPECT_TRUE(log.contains("no target"));
}

// The hand may hold the same card twice, and playing one copy must leave the other: {"A", "B",
// "A"} becomes {"B", "A"}. Removing a card that is not held leaves the hand as it is.
TEST(MatchInfo, CardsOfTheHandAndTheWaitingList) {
    MatchInfo match;
    match.InitMatchInfo("ada", "bo", {"A", "B", "A"}, {"N1", "N2"}, 1);
    EXPECT_EQ(match.GetNextCard(), "N1");
    match.RemovePlayedCard("A");
    EXPECT_EQ(match.currentInning()->HandCards, (std::vector<std::string>{"B", "A"})) << "first occurrence only";
    match.RemovePlayedCard("Z");
    EXPECT_EQ(match.currentInning()->HandCards.size(), 2u);
    // Both lists are replaced as a whole, not merged, so the empty second list also drops "N1" and
    // "N2".
    match.UpdateCards(1, {"C", "D", "E"}, {});
    EXPECT_EQ(match.currentInning()->HandCards, (std::vector<std::string>{"C", "D", "E"}));
    EXPECT_EQ(match.GetNextCard(), "") << "no waiting card is the empty name";
    match.UpdateCards(2, {"X"}, {"Y"});  // no innings 2: nothing changes
    EXPECT_EQ(match.currentInning()->HandCards.size(), 3u);
}

// Clear ends the turn state but keeps what is still needed after the match. The kept chase values
// come from the ball below: a target of 8 less 3 runs is 5, and one ball of six leaves 5.
TEST(MatchInfo, ClearResetsTheTurnStateAndKeepsHandOffValues) {
    MatchInfo match;
    match.setIsCampaignMatch(true);
    match.setTournamentID("t-9");
    match.setWinlossRuns(12);
    match.setIsHintUsed(true);
    match.setAutoCardDeployCount(2);
    match.setIsMatchInterrupted(true);
    match.setCampaignTarget(8);
    match.InitMatchInfo("ada", "bo", hand, next, 2);
    match.UpdateTurn(2, "Bat", "Bowl", 3, 1);
    match.setTurnCount(5);
    match.setTurnCompletedCount(9);
    match.setIsThisMyTurn(true);
    match.setIsChallengeDone(true);
    match.setIsInningsDone(true);
    match.SetWinner(Winner::You);
    // Held to show the difference after Clear: currentInning() still returns this innings, while
    // GetCurrentInning() finds none because the list of innings is empty.
    auto last = match.currentInning();

    match.Clear();
    EXPECT_TRUE(match.Innings().empty());
    EXPECT_EQ(match.currentInningId(), 0);
    EXPECT_FALSE(match.isThisMyTurn());
    EXPECT_FALSE(match.isChallengeDone());
    EXPECT_FALSE(match.isInningsDone());
    EXPECT_EQ(match.turnCount(), 0);
    EXPECT_EQ(match.turnCompletedCount(), 0);
    EXPECT_EQ(match.winner(), Winner::None);
    EXPECT_FALSE(match.GetCurrentInning());
    // Kept.
    EXPECT_EQ(match.currentInning(), last);
    EXPECT_TRUE(match.IsCampaignMatch());
    EXPECT_EQ(match.TournamentID(), "t-9");
    EXPECT_EQ(match.winlossRuns(), 12);
    EXPECT_TRUE(match.IsHintUsed());
    EXPECT_EQ(match.autoCardDeployCount(), 2);
    EXPECT_TRUE(match.isMatchInterrupted());
    EXPECT_EQ(match.remainingTarget(), 5);
    EXPECT_EQ(match.remainingBalls(), 5);
}

// An innings allowed one over answers any of these over numbers with that over, so both balls (4 +
// 2 = 6) are seen through 1, 2, -1 and 0. Reading must not add an over, hence the size check
// afterwards.
TEST(InningsInfo, OverIndexerFallsBackToTheFirstOver) {
    InningsInfo innings("ada", "bo", 1, 1, {}, {});
    EXPECT_FALSE(innings.overs.size() > 1);
    innings.UpdateBallInfo({4, "Bowl", "Bat"}, 1, 1);
    innings.UpdateBallInfo({2, "Bowl", "Bat"}, 2, 1);
    for (int over : {1, 2, -1, 0}) EXPECT_EQ(innings[over].totalRuns, 6) << "over " << over;
    EXPECT_EQ(innings.overs.size(), 1u);
    EXPECT_TRUE(innings.IsFirstInning());
}

// A ball for over 3 opens just the next over, which is not enough to reach the third, so the ball
// is dropped with a warning and the over stays empty.
TEST(InningsInfo, BallForAnOverTooFarAheadIsIgnored) {
    logging::Capture log;
    InningsInfo innings("ada", "bo", 1, 1, {}, {});
    innings.UpdateBallInfo({4, "Bowl", "Bat"}, 1, 3);
    EXPECT_EQ(innings.overs.size(), 1u) << "one over is opened, as for a valid ball";
    EXPECT_TRUE(innings.overs[0].balls.empty());
    EXPECT_TRUE(log.contains("no such over", logging::Level::Warning));
}

class MatchInfoRootTest : public testsupport::RootFixture {
protected:
    MatchInfoRootTest() : RootFixture(true) {}
};

// Two lookups must give the same pointer, because the parts of a match pass their state to each
// other through this one model.
TEST_F(MatchInfoRootTest, RootSharesOneFreshModel) {
    auto model = get<IMatchInfo>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model, get<IMatchInfo>());
    EXPECT_EQ(model->winner(), Winner::None);
    EXPECT_EQ(model->totalMatchOvers(), 1);
}

}  // namespace
