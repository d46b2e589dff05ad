// The older match records: the challenge record's reset and the per-match record's hand and turn book-keeping.

#include <gtest/gtest.h>

#include "gamemodels/ChallengeInfo.h"
#include "gamemodels/MatchCompletedInfo.h"
#include "gamemodels/MatchData.h"
#include "gamemodels/PlayerData.h"
#include "log/Log.h"

namespace com::tarnwickgames::gamemodels {
namespace {

// Drives the match records through their setters and update calls and reads the results back
// through their getters. The MatchData tests share a fixture that starts from a three-card hand,
// six balls and innings 1. Cards compare by pointer, so a second card built with the same name
// counts as a different card. UpdateMatchData marks a turn completed, and UpdateScoreBoardPerTurn
// records a ball after that mark is set, so the order of these two calls matters.
CardPtr card(const char* name) {
    auto c = std::make_shared<Card>();
    c->Name = name;
    return c;
}

TEST(ChallengeInfo, ClearEmptiesEveryValue) {
    ChallengeInfo info;
    info.SetChallengeInfo("p1", "p2", "ch9", "Bot Bailey", "Arlo", "pic", 12.5f);
    info.setPlayerScore(14);
    info.setOpponentScore(9);
    info.setOpponentWickets(1);
    info.setMatchWinningDescription("You chased it down");
    info.setMatchLossingDescription("Short by 3");
    EXPECT_EQ(info.ChallengeId(), "ch9");
    EXPECT_FLOAT_EQ(info.TimeInterval(), 12.5f);

    // Clear and the reads below go through the interface reference, yet they must act on the same
    // object that the setters above wrote to.
    IChallengeInfo& shared = info;
    shared.Clear();
    EXPECT_EQ(shared.PlayerName(), "");
    EXPECT_EQ(shared.OpponentName(), "");
    EXPECT_EQ(shared.ChallengeId(), "");
    EXPECT_EQ(shared.matchWinningDescription(), "");
    EXPECT_EQ(shared.PlayerScore(), 0);
    EXPECT_EQ(shared.OpponentScore(), 0);
    EXPECT_EQ(shared.OpponentWickets(), 0);
    EXPECT_FLOAT_EQ(shared.TimeInterval(), 0.f);
}

class MatchDataTest : public ::testing::Test {
protected:
    void SetUp() override { match.InitializeMatchData({a, b, c}, {d, e}, "bat-id", "bowl-id", 6, 1, "Well played"); }

    CardPtr a = card("a"), b = card("b"), c = card("c"), d = card("d"), e = card("e");
    MatchData match;
};

TEST_F(MatchDataTest, InitialiseKeepsTheHandAndOnlyTheFirstNextCard) {
    EXPECT_EQ(match.CardsInHand(), (CardList{a, b, c}));
    EXPECT_EQ(match.CardsInNext(), CardList{d});
    // The turn arrays can be absent before initialisation, so this must hold before the next lines
    // dereference them.
    ASSERT_TRUE(match.TurnChecks());
    EXPECT_EQ(match.TurnChecks()->size(), 12u);
    EXPECT_EQ(match.TurnInfo()->size(), 12u);
    EXPECT_EQ(match.TotalMatchBalls(), 6);
    EXPECT_EQ(match.CurrentInnings(), 1);
    EXPECT_EQ(match.BattingPID(), "bat-id");
}

TEST_F(MatchDataTest, TurnChecksCountFromOneAndIgnoreTurnsOutside) {
    match.UpdateTurnCheck(1);
    EXPECT_TRUE((*match.TurnChecks())[0]);
    logging::Capture log;
    // The arrays have 12 entries, so valid turns run from 1 to 12; 0 and 13 are the nearest values
    // on either side. Turn 1 maps to index 0.
    match.UpdateTurnCheck(0);
    match.UpdateTurnCheck(13);
    EXPECT_TRUE(log.contains("outside the match", logging::Level::Warning));
    match.SetupInnings();
    EXPECT_FALSE((*match.TurnChecks())[0]);
}

TEST_F(MatchDataTest, HandChangesAreByCard) {
    // Starting from {a, b, c}, removing b leaves {a, c}. The unrelated "a" removes nothing, adding
    // a again does not duplicate it, and e goes to the end.
    match.RemoveCardInHand(b);
    match.RemoveCardInHand(card("a"));  // another card of the same name is not this card
    match.AddCardToInHand(a);
    match.AddCardToInHand(e);
    EXPECT_EQ(match.CardsInHand(), (CardList{a, c, e}));
    match.AddNextCard({d, e});
    EXPECT_EQ(match.CardsInNext(), (CardList{d, e}));
}

TEST_F(MatchDataTest, ScoreBoardTakesOnlyCompletedTurns) {
    match.UpdateScoreBoardPerTurn("a", "d", 1, 1, 4, 4, {});
    EXPECT_TRUE(match.Innings().firstInningsScore.empty());  // the turn is not completed yet

    // Completes the turn, so the same score call that was ignored above is now recorded. As in
    // initialisation, just the first of the two next cards is kept.
    match.UpdateMatchData({a, b}, {c, e}, "a", true, false, false);
    EXPECT_EQ(match.CardsInNext(), CardList{c});
    match.UpdateScoreBoardPerTurn("a", "d", 1, 1, 4, 4, {});
    ASSERT_EQ(match.Innings().firstInningsScore.size(), 1u);
    EXPECT_EQ(match.Innings().firstInningsScore[0].ballRuns, 4);
    EXPECT_EQ(match.ScoreBoard().currentBall, 1);
    EXPECT_FALSE(match.Innings().firstTotalRuns);

    logging::Capture log;
    // The missing fourth argument is the ball number; without it the turn is not recorded, even
    // though it is completed.
    match.UpdateScoreBoardPerTurn("a", "d", 1, std::nullopt, 6, 10, {});
    EXPECT_EQ(match.Innings().firstInningsScore.size(), 1u);
    EXPECT_TRUE(log.contains("without its ball number", logging::Level::Warning));

    // The end of the first innings resets the turns and keeps the turn marked completed.
    match.UpdateTurnCheck(6);
    match.UpdateMatchData({a}, {}, "b", false, true, false);
    EXPECT_EQ(match.IsTurnCompleted(), true);
    EXPECT_FALSE((*match.TurnChecks())[5]);
    // No further completed update is needed here, because the mark survived the end of the
    // innings. The total of 9 is the running total passed in, not a sum of the recorded ball runs.
    match.UpdateScoreBoardPerTurn("b", "e", 2, 1, 2, 9, {});
    EXPECT_EQ(match.Innings().secondInningsScore.size(), 1u);
    EXPECT_EQ(match.Innings().secondTotalRuns, 9);
}

TEST_F(MatchDataTest, ClearResetsTheMatchAndKeepsTheSetUp) {
    match.setIscardsRestriction(true);
    match.setTournamentID("T-7");
    match.setTargetScore(18);
    match.setAutoCardDeployCount(2);
    match.setIsJobShowed(true);
    match.Clear();
    EXPECT_TRUE(match.CardsInHand().empty());
    EXPECT_EQ(match.TotalMatchBalls(), 0);
    EXPECT_EQ(match.CurrentInnings(), 0);
    EXPECT_EQ(match.IsInningsDone(), false);
    EXPECT_EQ(match.AutoCardDeployCount(), 0);
    EXPECT_FALSE(match.IsJobShowed());
    EXPECT_TRUE(match.IscardsRestriction());
    EXPECT_EQ(match.TournamentID(), "T-7");
    EXPECT_EQ(match.TargetScore(), 18);
    // The arrays keep their 12 entries even though the ball count is now 0.
    EXPECT_EQ(match.TurnChecks()->size(), 12u);
}

TEST(MatchData, ClearBeforeInitialiseLeavesTheTurnArraysAbsent) {
    MatchData match;
    match.Clear();
    EXPECT_FALSE(match.TurnChecks());
    EXPECT_FALSE(match.TurnInfo());
    // After Clear the completed flag holds a value, even on a record that was never initialised.
    EXPECT_FALSE(match.IsTurnCompleted() == std::nullopt);
}

TEST(SmallRecords, HoldWhatTheyAreGiven) {
    MatchCompletedInfo done;
    done.setOutCome("won");
    done.setGold(50);
    EXPECT_EQ(done.OutCome(), "won");
    EXPECT_EQ(done.Gold(), 50);
    PlayerData data;
    EXPECT_FALSE(data.XP());
    data.setHONOUR(3);
    EXPECT_EQ(data.HONOUR(), 3);
}

}  // namespace
}  // namespace com::tarnwickgames::gamemodels
