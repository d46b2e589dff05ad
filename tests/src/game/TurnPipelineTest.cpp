/*
 * Feeds hand-built turn records to a TurnPipeline and checks both the state left in MatchInfo and
 * the order in which the signals fire. The fixture's listeners and the cut-listeners callback
 * write into one shared trace, so a single comparison covers the order across all of them. Records
 * arrive wrapped in a challenge push or bare through the catch-up response, and the returned bool
 * tells whether the record was applied at once. A ball normally takes two records: the bowler's
 * play, then the batter's play with the result. Between innings, onNextInningsStart must run
 * before turn numbers count from 1 again.
 */
#include "game/v2/TurnPipeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/v2/MatchInfo.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames::game::v2;
using nlohmann::json;

const std::vector<std::string> hand{"Bat_1", "Bat_2", "Bat_3"};
const std::vector<std::string> next{"Bat_4", "Bat_5"};

// A pipeline for "ada" (innings-1 batter) against "bo" in "challenge-1", with a trace of what it tells.
class TurnPipelineTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the pipeline already holds the match when
    // InitMatchInfo fills it, and the listeners are in place before a test sends its first record.
    TurnPipelineTest() {
        match->InitMatchInfo("ada", "bo", hand, next, 1);
        deploy->addListener([this](const TurnTakenShortInfo& info) {
            trace.push_back("deploy " + info.playedCard + (info.amIPlayedThisTurn ? " mine" : " theirs"));
            shown.push_back(info);
        });
        complete->addListener([this](const ChallengeTurnTakenData& r) {
            // A completed turn without a result would read "complete 0", the same text as a ball
            // that scored nothing.
            trace.push_back("complete " + std::to_string(r.result.value_or(0)));
        });
        initHands->addListener([this] { trace.push_back("init hands"); });
    }

    // Builds a play that leaves the ball open: turnCompleted is false and there is neither a
    // result nor a scoreCard. The handCards differ from the starting hand, so a test can see
    // whether the hand was replaced.
    static json record(const std::string& played, const std::string& nextPlayer, int turn) {
        return {{"handCards", {"New_1", "New_2", "New_3"}}, {"nextCard", {"New_4"}}, {"playedCard", played},
                {"nextPlayer", nextPlayer}, {"playedCardLevel", "Rare"}, {"turnCount", turn},
                {"turnCompleted", false}, {"inningsDone", false}, {"matchCompleted", false}};
    }
    // Turns a play into the one that closes the ball. The record is taken by value, so the
    // caller's copy stays open, and battingCard repeats whatever card was played.
    static json ball(json r, int inning, int balls, int result, bool inningsDone = false, bool matchDone = false) {
        r["turnCompleted"] = true;
        r["inningsDone"] = inningsDone;
        r["matchCompleted"] = matchDone;
        r["result"] = result;
        r["scoreCard"] = {{"ballsPlayed", balls}, {"inning", inning}, {"battingCard", r["playedCard"]},
                          {"bowlingCard", "Bowl_x"}};
        return r;
    }
    // Wraps a record the way a push carries it. With the default empty nextPlayer the record's own
    // nextPlayer decides whose turn it is; a name given here takes precedence.
    static backend::PushMessage push(const json& scriptData, const std::string& challengeId = "challenge-1",
                                     const std::string& nextPlayer = "") {
        return backend::PushMessage(
            backend::PushKind::ChallengeTurnTaken,
            backend::Document(json{{"challenge", {{"challengeId", challengeId}, {"nextPlayer", nextPlayer}}},
                                   {"scriptData", scriptData}}));
    }

    std::shared_ptr<MatchInfo> match = std::make_shared<MatchInfo>();
    std::shared_ptr<DeployCurrentTurnSignal> deploy = std::make_shared<DeployCurrentTurnSignal>();
    std::shared_ptr<TurnCompleteSignal> complete = std::make_shared<TurnCompleteSignal>();
    std::shared_ptr<InitHandCardsSignal> initHands = std::make_shared<InitHandCardsSignal>();
    std::vector<std::string> trace;
    std::vector<TurnTakenShortInfo> shown;
    int listenersCut = 0;
    // Stays below the members it uses: they are initialised in declaration order, and this
    // initialiser copies the match and signal pointers.
    TurnPipeline pipeline{{match, deploy, complete, initHands,
                           [this] {
                               trace.push_back("cut listeners");
                               ++listenersCut;
                           }},
                          "challenge-1",
                          "ada"};
};

TEST_F(TurnPipelineTest, ScriptedMatchGivesModelStateAndSignalTrace) {
    // Innings 1: bo bowls, ada bats; a four then a wicket ends it.
    ASSERT_TRUE(pipeline.OnChallengeTurnTakenMessage(push(record("Bowl_1", "ada", 1))));
    EXPECT_TRUE(match->isThisMyTurn());
    EXPECT_EQ(match->GetCurrentInning()->HandCards, hand) << "the first play of a ball leaves the hand";
    EXPECT_EQ(shown.back().nextCard, "Bat_4");
    // The batter's play closes the ball, and with it the hand is replaced by the record's
    // handCards.
    ASSERT_TRUE(pipeline.OnChallengeTurnTakenMessage(push(ball(record("Bat_1", "bo", 2), 1, 1, 4))));
    EXPECT_FALSE(match->isThisMyTurn());
    EXPECT_EQ(match->GetCurrentInning()->HandCards, (std::vector<std::string>{"New_1", "New_2", "New_3"}));
    ASSERT_TRUE(pipeline.OnChallengeTurnTakenMessage(push(record("Bowl_2", "ada", 3))));
    // The record names "bo" as the next player, yet ada is to play afterwards: the end of an
    // innings sets the turn by role, not by the record.
    ASSERT_TRUE(pipeline.OnChallengeTurnTakenMessage(push(ball(record("New_1", "bo", 4), 1, 2, -1, true))));
    EXPECT_TRUE(match->isInningsDone());
    EXPECT_TRUE(match->isThisMyTurn()) << "the innings-1 batter bowls first in innings 2";
    EXPECT_TRUE(shown.back().amIPlayedThisTurn);
    // The model moves to innings 2 as soon as the last ball is applied, before the break ends;
    // only the turn count and the done flag wait for onNextInningsStart.
    ASSERT_EQ(match->currentInningId(), 2);
    EXPECT_EQ(match->GetInning(1)->TotalScore, 4);
    // The wicket's -1 is not added to the score, so the total stays 4 and the target is 4 + 1 = 5.
    EXPECT_EQ(match->GetInning(1)->Target, 5);
    EXPECT_EQ(match->GetCurrentInning()->BatterId, "bo");
    EXPECT_EQ(match->GetCurrentInning()->BowlerId, "ada");

    // Without this reset the next record, turn 1, would be older than turn 4, the last one
    // applied.
    pipeline.onNextInningsStart();
    EXPECT_EQ(match->turnCount(), 0);
    EXPECT_FALSE(match->isInningsDone());

    // Innings 2: ada bowls; bo hits a six and wins.
    ASSERT_TRUE(pipeline.OnChallengeTurnTakenMessage(push(record("Bowl_3", "bo", 1))));
    EXPECT_FALSE(match->isThisMyTurn());
    ASSERT_TRUE(pipeline.OnChallengeTurnTakenMessage(push(ball(record("Bat_9", "", 2), 2, 1, 6, true, true))));
    EXPECT_TRUE(match->isChallengeDone());
    EXPECT_EQ(match->currentInningId(), 2) << "no third innings";
    EXPECT_EQ(match->GetMyScore("ada"), 4);
    EXPECT_EQ(match->GetMyScore("bo"), 6);
    // Counts applied records, not balls: four in innings 1 and two in innings 2. Unlike turnCount,
    // it is not reset at the break.
    EXPECT_EQ(match->turnCompletedCount(), 6);

    // Within a ball, deploy comes before complete. On the record that ends the match, the
    // listeners are cut even before its card is deployed.
    const std::vector<std::string> expected{
        "deploy Bowl_1 theirs", "deploy Bat_1 mine",   "complete 4",    "deploy Bowl_2 theirs",
        "deploy New_1 mine",    "complete -1",         "init hands",    "deploy Bowl_3 mine",
        "cut listeners",        "deploy Bat_9 theirs", "complete 6"};
    EXPECT_EQ(trace, expected);

    pipeline.onNextInningsStart();
    EXPECT_EQ(trace.size(), expected.size()) << "the innings break after the match does nothing";
}

TEST_F(TurnPipelineTest, ARecordOfTheNextInningsDuringTheBreakIsAppliedWhenTheBreakEnds) {
    // Here "bo" bats first, so it bowls first in innings 2 and may do so while ada's break still runs.
    auto own = std::make_shared<MatchInfo>();
    own->InitMatchInfo("bo", "ada", hand, next, 1);
    // Shares the fixture's signals, so this pipeline writes to the same trace; the fixture's own
    // pipeline receives no records in this test.
    TurnPipeline bowlerFirst{{own, deploy, complete, initHands, [] {}}, "challenge-1", "ada"};
    ASSERT_TRUE(bowlerFirst.OnChallengeTurnTakenMessage(push(record("Bowl_1", "bo", 1))));
    ASSERT_TRUE(bowlerFirst.OnChallengeTurnTakenMessage(push(ball(record("Bat_1", "ada", 2), 1, 1, -1, true))));
    ASSERT_TRUE(own->isInningsDone());
    const auto beforeBreak = trace.size();

    // bo opens innings 2; a late copy of the last ball of innings 1 also comes.
    EXPECT_FALSE(bowlerFirst.OnChallengeTurnTakenMessage(push(record("Bowl_2", "ada", 1))));
    // This copy carries turn 2. Once the break resets the count it would look newer than turn 1,
    // so it must neither be applied later nor displace the kept record.
    EXPECT_FALSE(bowlerFirst.OnChallengeTurnTakenMessage(push(ball(record("Bat_1", "ada", 2), 1, 1, -1, true))));
    EXPECT_EQ(trace.size(), beforeBreak) << "nothing is shown during the break";

    bowlerFirst.onNextInningsStart();
    // The count goes to 0 at the end of the break and then to 1 through the kept record.
    EXPECT_EQ(own->turnCount(), 1);
    EXPECT_EQ(own->currentInningId(), 2);
    EXPECT_FALSE(own->isInningsDone());
    EXPECT_TRUE(own->isThisMyTurn());
    const std::vector<std::string> after{trace.begin() + static_cast<long>(beforeBreak), trace.end()};
    EXPECT_EQ(after, (std::vector<std::string>{"init hands", "deploy Bowl_2 theirs"}));
    EXPECT_EQ(own->turnCompletedCount(), 3) << "the late copy of the last ball is not counted again";
}

TEST_F(TurnPipelineTest, ForeignStaleDuplicateAndDamagedRecordsChangeNothing) {
    logging::Capture log;
    EXPECT_FALSE(pipeline.OnChallengeTurnTakenMessage(push(record("Bowl_1", "ada", 1), "challenge-2")));
    // The same turn 1 is accepted now, which shows that the push for the other challenge did not
    // advance the turn count.
    ASSERT_TRUE(pipeline.OnChallengeTurnTakenMessage(push(record("Bowl_1", "ada", 1))));
    EXPECT_FALSE(pipeline.OnChallengeTurnTakenMessage(push(record("Bowl_1", "ada", 1)))) << "the same push twice";
    ASSERT_TRUE(pipeline.OnChallengeTurnTakenMessage(push(ball(record("Bat_1", "bo", 2), 1, 1, 2))));
    EXPECT_FALSE(pipeline.OnChallengeTurnTakenMessage(push(record("Bowl_1", "ada", 1)))) << "an older turn";
    // A turnCount of the wrong type is refused with a log entry instead of an exception.
    EXPECT_FALSE(pipeline.OnChallengeTurnTakenMessage(push(json{{"turnCount", "three"}})));
    EXPECT_TRUE(log.contains("not a turn record"));

    // The catch-up replays only a newer turn; the late push of that turn is then a duplicate.
    EXPECT_FALSE(pipeline.onMissingTurnTakenResponse(backend::Document(ball(record("Bat_1", "bo", 2), 1, 1, 2))));
    ASSERT_TRUE(pipeline.onMissingTurnTakenResponse(backend::Document(record("Bowl_2", "ada", 3))));
    EXPECT_FALSE(pipeline.OnChallengeTurnTakenMessage(push(record("Bowl_2", "ada", 3))));

    EXPECT_EQ(match->turnCompletedCount(), 3);
    EXPECT_EQ(match->turnCount(), 3);
    ASSERT_EQ(match->GetInning(1)->overs.size(), 1u);
    // Three deploys and one complete, from the three applied records.
    EXPECT_EQ(trace.size(), 4u);
}

TEST_F(TurnPipelineTest, PushNextPlayerOverridesTheRecordsAndCampaignBallsGoToInningsTwo) {
    // The record says "bo" and the push says "ada"; the push wins.
    ASSERT_TRUE(pipeline.OnChallengeTurnTakenMessage(push(record("Bowl_1", "bo", 1), "challenge-1", "ada")));
    EXPECT_TRUE(match->isThisMyTurn());

    auto campaign = std::make_shared<MatchInfo>();
    campaign->setIsCampaignMatch(true);
    campaign->InitMatchInfo("ada", "bo", hand, next, 2);
    // All signals and the callback are null here, and the ball must still be applied.
    TurnPipeline chase{{campaign, nullptr, nullptr, nullptr, nullptr}, "challenge-1", "ada"};
    // The scoreCard says inning 1, but a campaign match files the ball under innings 2.
    ASSERT_TRUE(chase.OnChallengeTurnTakenMessage(push(ball(record("Bat_1", "bo", 1), 1, 1, 3))));
    ASSERT_NE(campaign->GetInning(2), nullptr);
    EXPECT_FALSE(campaign->GetInning(2)->overs.empty());
}

}  // namespace
