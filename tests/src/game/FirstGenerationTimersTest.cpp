// The first-generation turn countdowns, automatic play, the start wait and the reconnection recovery,
// all on the engine's clock over a scripted backend.
#include <gtest/gtest.h>

#include "FirstGenerationScene.h"
#include "engine/Application.h"
#include "ioc/CommandBinder.h"

namespace {

using namespace com::tarnwickgames;

// Unlike a fixture that starts a match at once, this one leaves open() to each test, because the
// interval and the matches-played flag given there decide which countdowns run. Time moves only
// through step() and frames(), so limits are checked by stepping to just before and just after
// them. What the timers cause is read from the requests the scripted transport has recorded.
class FirstGenerationTimersTest : public testsupport::ScriptedFirstGenerationScene {
protected:
    std::shared_ptr<gamemodels::IMatchData> record() { return get<gamemodels::IMatchData>(); }
    void network(bool reachable) {
        runtime.application().setInternetReachability(reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                                : engine::NetworkReachability::NotReachable);
    }
    // The network goes for a fifth of a second and comes back.
    void networkBlip() {
        // Both states last two steps of 0.1 s, so frames run while the network is away as well as
        // after its return. Switching back without a step between would leave the screen no frame
        // in which to notice the loss.
        network(false);
        step(0.2f);
        network(true);
        step(0.2f);
    }
};

TEST_F(FirstGenerationTimersTest, TheOwnCountdownPlaysACardForThePlayerWhenItRunsOut) {
    open(true, 10.f);
    startMatch();  // the countdown starts now
    std::vector<std::string> shown;
    // Reads the text every tenth for 9.5 s and keeps it only when it changes. The first reading is
    // already "9", as 9.9 s remain, and "0" covers the last second.
    for (int tenth = 1; tenth <= 95; ++tenth) {
        step(0.1f);
        if (shown.empty() || shown.back() != board->PlayerTimerText->text()) shown.push_back(board->PlayerTimerText->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_TRUE(sentOf("PlayCard").empty());
    // This brings the total to 10.2 s, just past the interval of 10.
    step(0.7f);
    ASSERT_EQ(sentOf("PlayCard").size(), 1u) << "the card is played for the player";
    const auto card = sentOf("PlayCard")[0].attributes.getString("cardname").value_or("");
    // The test accepts any card of the hand, then checks that the view in the drop container shows
    // the same card that was sent.
    EXPECT_TRUE(card == "G" || card == "H" || card == "I") << card;
    EXPECT_EQ(record()->AutoCardDeployCount(), 1);
    ASSERT_EQ(board->playerDropContainer->childCount(), 1u);
    EXPECT_EQ(board->playerDropContainer->child(0).getComponent<game::GamePlayCardView>()->CardInfo()->Name, card);
    EXPECT_EQ(mediator->fallBackId, "");
}

TEST_F(FirstGenerationTimersTest, TheTimerPanelsSlideToTheSideWhoseTurnItIs) {
    open(true, 10.f);
    startMatch();
    step(1.f);
    EXPECT_NEAR(board->PlayerTimer->rectTransform()->anchoredPosition().x, -397.6f, 0.5f);
    EXPECT_NEAR(board->OpponentTimer->rectTransform()->anchoredPosition().x, 731.f, 0.5f);
    // Naming the bot as next player moves both panels by 300 units: the player's from -397.6 to
    // -697.6 and the opponent's from 731 to 431.
    pushTurn("bot", turn(1, "G", {"H", "I", "J"}, {"K"}));
    step(1.f);
    EXPECT_NEAR(board->PlayerTimer->rectTransform()->anchoredPosition().x, -697.6f, 0.5f);
    EXPECT_NEAR(board->OpponentTimer->rectTransform()->anchoredPosition().x, 431.f, 0.5f);
    // The flag is set by hand in place of a played clash. It sends the opponent's panel back to
    // 731 although no new turn has arrived.
    board->AnimCard->HasClashed = true;
    step(1.f);
    EXPECT_NEAR(board->OpponentTimer->rectTransform()->anchoredPosition().x, 731.f, 0.5f) << "both cards are down";
}

TEST_F(FirstGenerationTimersTest, AnOwnTurnPlayedInTimeResetsTheAutomaticPlays) {
    open(true, 10.f);
    startMatch();
    // Starts from one automatic play, so the zero read later proves a reset and not just an
    // untouched counter.
    record()->setAutoCardDeployCount(1);
    step(3.f);
    pushTurn("bot", turn(1, "G", {"H", "I", "J"}, {"K"}));
    step(0.2f);
    EXPECT_EQ(record()->AutoCardDeployCount(), 0);
    EXPECT_TRUE(sentOf("PlayCard").empty());
}

TEST_F(FirstGenerationTimersTest, ASilentOpponentIsGivenUpAfterTheIntervalAndThreeSecondsOfGrace) {
    open(false, 10.f);
    startMatch();
    std::vector<std::string> shown;
    // Stops at 12.9 s, inside the 10 + 3 s allowed. The text is rounded down, so it runs below
    // zero during the grace: with 2.9 s overrun it reads "-3".
    for (int tenth = 1; tenth <= 129; ++tenth) {
        step(0.1f);
        if (shown.empty() || shown.back() != board->OpponentTimerText->text()) shown.push_back(board->OpponentTimerText->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0", "-1", "-2", "-3"}));
    EXPECT_TRUE(sentOf("FinishMatch").empty());
    // Now 13.2 s have passed and the match is given up. The count sent is 0, since no turn was
    // taken.
    step(0.3f);
    ASSERT_EQ(sentOf("FinishMatch").size(), 1u);
    EXPECT_EQ(sentOf("FinishMatch")[0].attributes.getString("challengeId"), "c1");
    EXPECT_EQ(sentOf("FinishMatch")[0].attributes.getInt("turnCount"), 0);
}

TEST_F(FirstGenerationTimersTest, ACountdownOfAnEndedInningsRaisesNothingInTheNext) {
    open(true, 10.f);
    startMatch();
    step(2.4f);
    pushTurn("bot", turn(1, "G", {"H", "I", "J"}, {"K"}));  // the opponent's 13 s start now
    // The batter is out at once: the turn marks start again and the player bats next.
    pushTurn("me", turn(2, "A", {"A", "B", "C"}, {"D"}, -1, 1, 0, true));
    // Fourteen seconds outlast the old 13 s countdown but fall short of the new one's 2 + 13 s. A
    // request here could therefore come only from the ended innings; the next 1.3 s pass the 15 s
    // mark.
    step(14.f);
    EXPECT_TRUE(sentOf("FinishMatch").empty()) << "the first innings' countdown is moot";
    step(1.3f);
    EXPECT_EQ(sentOf("FinishMatch").size(), 1u) << "the second innings' own countdown, 2 s + 13 s after the end";
}

TEST_F(FirstGenerationTimersTest, APlayerWhoNeverFinishedAMatchGetsNoCountdownUntilTheFirstDrop) {
    // With matchesPlayed false, the 15 s interval starts no countdown, so 20 s can pass without an
    // automatic play.
    open(true, 15.f, false);
    startMatch();
    step(20.f);
    EXPECT_TRUE(sentOf("PlayCard").empty()) << "no countdown before the first drop";
    EXPECT_TRUE(board->doubleClickHandObject->activeSelf()) << "the hand guidance points at the cards";
    // The zone may be on or off at this moment, so the test remembers its state and expects the
    // opposite half a second later.
    const bool zone = board->DropCardZone->activeSelf();
    step(0.5f);
    EXPECT_NE(board->DropCardZone->activeSelf(), zone) << "the drop zone blinks every half second";
    board->doubleClickCard(*inSlot(0));
    frames();
    EXPECT_TRUE(mediator->FirstCardDeploy);
    EXPECT_FALSE(board->popUpObject->activeSelf()) << "a drop hides the guidance";
    ASSERT_EQ(sentOf("PlayCard").size(), 1u);
    // The two pushes finish the first ball: the bot is named after the player's card, then the
    // player after the bot's. This second own turn is the one that starts a countdown.
    pushTurn("bot", turn(1, "G", {"H", "I", "J"}, {"K"}));
    pushTurn("me", turn(2, "A", {"H", "I", "J"}, {"K"}, 0, 1, 0));
    step(1.1f);
    EXPECT_TRUE(board->timerTutorialObject->activeSelf()) << "the timer tutorial follows the first drop";
    EXPECT_EQ(board->popUpText->text(), " You have 7 seconds \n to drop the card");
    EXPECT_EQ(mediator->firstTImer, 1);
    // With the 1.1 s above this makes 8.9 s, so the first drop is still the one card sent. Another
    // 0.4 s passes the nine seconds and adds the automatic play, well before the interval of 15
    // would end.
    step(7.8f);
    EXPECT_EQ(sentOf("PlayCard").size(), 1u);
    step(0.4f);
    EXPECT_EQ(sentOf("PlayCard").size(), 2u) << "own turns count nine seconds, whatever the interval";
}

TEST_F(FirstGenerationTimersTest, TheStartWaitGivesTheMatchUpWithoutAStart) {
    struct Case {
        const char* what;
        std::optional<float> startAfter;
        bool givenUp;
    };
    // The wait gives up once fewer than two whole seconds of its fifteen remain.
    const std::vector<Case> cases{{"no start within fourteen seconds", std::nullopt, true},
                                  {"a start after ten seconds", 10.f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(true, 0.f);  // no turn countdowns
        if (c.startAfter) {
            step(*c.startAfter);
            startMatch();
        }
        // Both cases reach 12.9 s after opening, whether or not a start came at ten. At that point
        // 2.1 s of the fifteen remain, which still counts as two whole seconds; the next 1.2 s
        // cross the limit.
        step(12.9f - c.startAfter.value_or(0.f));
        EXPECT_TRUE(sentOf("FinishMatch").empty());
        step(1.2f);
        EXPECT_EQ(sentOf("FinishMatch").size(), c.givenUp ? 1u : 0u);
        // The next case opens its own screen and must count its own requests alone.
        module->destroyImmediate();
        transport->clearSent();
    }
}

TEST_F(FirstGenerationTimersTest, TheNetworkComingBackAsksForTheMissedTurnOncePerReturn) {
    hold = {"GetScoreCard"};
    open(true, 15.f);
    startMatch();
    // Marks turns 1 to 4 as known, so turn 5 in the answer is the missed one. Turn n sits at index
    // n - 1, which is why index 4 is read below.
    for (int n = 1; n <= 4; ++n) record()->UpdateTurnCheck(n);
    network(false);
    step(1.f);
    EXPECT_FALSE(mediator->CheckMatchStatus);
    EXPECT_TRUE(sentOf("GetScoreCard").empty());
    network(true);
    step(0.3f);
    ASSERT_EQ(sentOf("GetScoreCard").size(), 1u);
    transport->answerScript(sentOf("GetScoreCard")[0].id,
                            {{"nextPlayer", "bot"}, {"matchCompleted", false}, {"turnCount", 5}, {"playedCard", "H"},
                             {"handCards", {"I", "J", "K"}}, {"nextCard", {"L"}}});
    frames();
    EXPECT_TRUE((*record()->TurnChecks())[4]);
    ASSERT_TRUE((*record()->TurnInfo())[4]);
    EXPECT_EQ((*record()->TurnInfo())[4]->playedCard, "H");
    EXPECT_EQ(mediator->NPID, "bot");
    EXPECT_EQ(board->turn->text(), "OPPONENT TURN");
    EXPECT_EQ(record()->PlayedCard(), "") << "a recovered turn is not applied to the board";

    // A second loss and return adds exactly one more request, and its answer reports a completed
    // match.
    networkBlip();
    ASSERT_EQ(sentOf("GetScoreCard").size(), 2u);
    transport->answerScript(sentOf("GetScoreCard")[1].id, {{"nextPlayer", "bot"}, {"matchCompleted", true}, {"turnCount", 9}});
    frames();
    EXPECT_EQ(sentOf("FinishMatch").size(), 1u) << "a finished match is given up";
}

TEST_F(FirstGenerationTimersTest, AFailedRecoveryAnswerIsDropped) {
    hold = {"GetScoreCard"};
    open(true, 0.f);
    startMatch();
    networkBlip();
    ASSERT_EQ(sentOf("GetScoreCard").size(), 1u);
    // The error still carries turn 3 in its script data. Index 2 staying false and the unchanged
    // turn text show that this data is not used.
    transport->answerError(sentOf("GetScoreCard")[0].id, {{"turn", "NONE"}}, {{"turnCount", 3}, {"matchCompleted", false}});
    frames();
    EXPECT_FALSE((*record()->TurnChecks())[2]);
    EXPECT_EQ(board->turn->text(), "YOUR TURN");
    // A command that waits for an answer must also end when the answer is an error, or it would
    // stay counted as running.
    EXPECT_EQ(module->getComponent<game::GamePlayBootStrap>()->context()->commandBinder().runningCount(), 0u)
        << "the command has ended";
}

TEST_F(FirstGenerationTimersTest, AChallengePushEndsTheReconnectionHoldAndAPauseClearsIt) {
    open(true, 0.f);
    startMatch();
    networkBlip();
    EXPECT_FALSE(mediator->CheckMatchStatus);
    // The network has now been back for 13.2 s and the hold is still on; the next 1.5 s bring it
    // to 14.7 s, by which time it has ended.
    step(13.f);
    EXPECT_FALSE(mediator->CheckMatchStatus);
    step(1.5f);
    EXPECT_TRUE(mediator->CheckMatchStatus) << "the hold ends after fifteen seconds at most";
    // The pause clears the flag at once, without a frame. After the resume it is the turn push
    // that sets it again, with no wait for the hold to run out.
    runtime.application().setPaused(true);
    EXPECT_FALSE(mediator->CheckMatchStatus);
    runtime.application().setPaused(false);
    frames(1);
    pushTurn("bot", turn(1, "G", {"H", "I", "J"}, {"K"}));
    EXPECT_TRUE(mediator->CheckMatchStatus);
}

}  // namespace
