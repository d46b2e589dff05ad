// The matchmaking flow against a scripted backend: request, challenge-started push, toss, job
// choice, job push and the hand-off to the game scene; the countdowns on the engine's clock.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ScriptedMatchMakingFixture.h"
#include "RequestBuilder.h"
#include "backend/PushMessage.h"
#include "engine/Preferences.h"
#include "log/Log.h"
#include "data/IPlayer.h"
#include "mainmenu/v2/CanvasType.h"
#include "matchmaking/MatchMakingSignals.h"

namespace {

using namespace com::tarnwickgames;
using testsupport::Req;

using testsupport::Me;
using testsupport::Opponent;

// Plays the backend's part by hand: the tests push messages, answer requests and count what the
// client sent. The usual path is startLooking(), pushChallenge(), a toss call, answerToss(), a job
// choice and finally the job push that leads into the game scene. Deadlines are tested from both
// sides, by stepping to just before the moment, checking that nothing was sent, and then stepping
// past it. Sent requests add up over a whole test, so rounds in a loop compare against a count
// taken earlier.
class MatchMakingFlowTest : public testsupport::ScriptedMatchMakingFixture {};

TEST_F(MatchMakingFlowTest, ScriptedRunFromRequestToTheLoadedGameScene) {
    startLooking();
    EXPECT_TRUE(active(matchMakingView().lookingForOpponentPopUp.get()));
    // The player counts as playing from the request on, before an opponent is found.
    EXPECT_TRUE(matchInfo()->IsPlaying());

    pushChallenge();
    EXPECT_EQ(challenge()->challengeId, "ch-1");
    EXPECT_EQ(challenge()->playerId, Me);
    EXPECT_EQ(challenge()->opponentId, Opponent);
    EXPECT_EQ(challenge()->opponentName, "Bob");
    EXPECT_EQ(challenge()->opponentEmailId, "bob@example.com");
    EXPECT_FLOAT_EQ(challenge()->timeInterval, 15.f);
    EXPECT_EQ(matchInfo()->autoCardDeployLimit(), 3);
    ASSERT_TRUE(active(tossView().m_mainPanel.get())) << "the toss opens with the push";
    EXPECT_EQ(tossView().m_timerText->text(), "7");

    press("HeadsButton");
    press("TailsButton");  // a second click changes nothing: one call per toss
    // The call is still held back at 1.4 s and is out by 1.6 s, which places the end of the coin
    // animation between the two.
    advance(1.4);
    EXPECT_EQ(sentCount("TossChooseSide"), 0) << "the call follows the coin animation";
    advance(0.2);
    ASSERT_EQ(sentCount("TossChooseSide"), 1);
    EXPECT_EQ(lastOf("TossChooseSide")->attributes.getString("choice"), "heads");
    EXPECT_EQ(lastOf("TossChooseSide")->attributes.getString("challengeid"), "ch-1");
    advance(3);  // versus panel times out, animation ends
    EXPECT_EQ(sentCount("TossChooseSide"), 1);
    EXPECT_FALSE(active(matchMakingView().lookingForOpponentPopUp.get()));

    answerToss(Me);
    EXPECT_FALSE(active(tossView().m_mainPanel.get()));
    EXPECT_EQ(tossView().m_TossSelected->text(), "HEADS");
    ASSERT_TRUE(active(batBowlView().m_mainPanel.get()));
    EXPECT_TRUE(active(&batBowlView().m_batBtn->gameObject())) << "the winner chooses";
    EXPECT_FALSE(active(batBowlView().m_tossFailPanel.get()));

    press("BatButton");
    ASSERT_EQ(sentCount("SelectJob"), 1);
    EXPECT_EQ(lastOf("SelectJob")->attributes.getString("job"), "batting");
    EXPECT_EQ(lastOf("SelectJob")->attributes.getInt("isWinner"), 1);
    // The reply names the opponent as bowler because this player chose to bat.
    transport->answerScript(lastOf("SelectJob")->id,
                            {{"Response", "success"}, {"Bowler", Opponent}, {"winnerJob", "Ada selected to batting first"}});
    frames(1);
    // The reply closes the choice panel; the popup with the result waits for the job push that
    // follows.
    EXPECT_FALSE(active(batBowlView().m_mainPanel.get()));

    pushScript(jobPush());
    EXPECT_TRUE(active(batBowlView().m_jobPanelPopup.get()));
    EXPECT_EQ(batBowlView().m_jobSelectedText->text(), "Ada selected to batting first");
    EXPECT_EQ(matchInfo()->GetCurrentInning(), nullptr) << "the job shows for 2 s first";
    // Just past the 2 s for which the popup shows; the inning is set only after that.
    advance(2.1);
    const auto inning = matchInfo()->GetCurrentInning();
    ASSERT_NE(inning, nullptr);
    EXPECT_EQ(inning->BatterId, Me);
    EXPECT_EQ(inning->BowlerId, Opponent);
    EXPECT_EQ(inning->Inning, 1);
    EXPECT_EQ(inning->HandCards, (std::vector<std::string>{"Slog", "Drive", "Cut", "Pull"}));
    EXPECT_EQ(matchInfo()->InitialHint(), "Open with Drive");
    EXPECT_EQ(matchInfo()->initialHintCard(), "Drive");
    EXPECT_FALSE(active(matchMakingView().m_mainPanel.get()));
    // Checked first because back() on an empty vector is undefined.
    ASSERT_FALSE(canvases.empty());
    EXPECT_EQ(canvases.back(), std::make_pair(mainmenu::v2::CanvasType::MainMenu, false));
    // The scene loads asynchronously, so it gets another half second to finish.
    advance(0.5);
    EXPECT_TRUE(gamePlayLoaded());
    EXPECT_NE(runtime.scenes().sceneByName("_MainMenu"), nullptr) << "the game scene loads over the main menu";
}

TEST_F(MatchMakingFlowTest, TheTossIsCalledForThePlayerAtSevenSeconds) {
    startLooking();
    pushChallenge();
    advance(6.9);
    EXPECT_EQ(sentCount("TossChooseSide"), 0);
    // The label rounds up: with 0.1 s left it still reads 1.
    EXPECT_EQ(tossView().m_timerText->text(), "1");
    advance(0.2);
    ASSERT_EQ(sentCount("TossChooseSide"), 1);
    // Index 0 is the first draw since openMainMenu() seeded the source. The automatic call goes
    // out at the deadline itself, without the delay that follows a click.
    const std::string automatic = expectedPick(0, "heads", "tails");
    EXPECT_EQ(lastOf("TossChooseSide")->attributes.getString("choice"), automatic);
    press("HeadsButton");
    // Longer than the coin animation, so a click that had been accepted would have been sent by
    // now.
    advance(2);
    EXPECT_EQ(sentCount("TossChooseSide"), 1) << "a click after the automatic call sends nothing";
    answerToss(Opponent);
    EXPECT_EQ(tossView().m_TossSelected->text(), automatic == "heads" ? "HEADS" : "TAILS");
}

TEST_F(MatchMakingFlowTest, ATossCallThatCouldNotBeSentStartsTheTossOver) {
    // The link drops as the call goes out: the countdown runs again and calls for the player, who may
    // also call again by hand.
    startLooking();
    pushChallenge();
    transport->failNextSend();
    press("HeadsButton");
    // Covers the coin animation, so the send has been tried and has failed; a failed send is not
    // counted.
    advance(2);
    ASSERT_EQ(sentCount("TossChooseSide"), 0);
    // The failure came about 1.5 s after the click and restarted the 7 s countdown, which ends
    // near 8.5 s; this step reaches 9.2 s.
    advance(7.2);
    ASSERT_EQ(sentCount("TossChooseSide"), 1) << "the countdown called again";
    answerToss(Me);
    EXPECT_FALSE(active(tossView().m_mainPanel.get()));

    startLooking();
    pushChallenge();
    transport->failNextSend();
    press("HeadsButton");
    advance(2);
    // The second click comes at 2 s and is sent near 3.5 s, well before the restarted countdown
    // could call, so the request must come from the click.
    press("TailsButton");
    advance(2);
    // One call from the first half of the test plus this one.
    ASSERT_EQ(sentCount("TossChooseSide"), 2);
    EXPECT_EQ(lastOf("TossChooseSide")->attributes.getString("choice"), "tails");
}

TEST_F(MatchMakingFlowTest, JobCountdownsChooseForTheWinnerAtFiveAndTheLoserAtTenSeconds) {
    struct Case {
        const char* winner;
        double seconds;
        int isWinner;
        bool buttons;
    };
    for (const Case c : {Case{Me, 5, 1, true}, Case{Opponent, 10, 0, false}}) {
        SCOPED_TRACE(c.winner);
        // Reseeding in each round puts the toss call back at draw 0 and the job choice at draw 1,
        // which is the index expectedPick() is given below.
        random()->seed(Seed);
        startLooking();
        pushChallenge();
        advance(7.1);  // the automatic toss call
        answerToss(c.winner);
        EXPECT_EQ(batBowlView().m_timerText->text(), std::to_string(static_cast<int>(c.seconds)));
        EXPECT_EQ(active(&batBowlView().m_batBtn->gameObject()), c.buttons);
        EXPECT_EQ(active(batBowlView().m_tossFailPanel.get()), !c.buttons);
        // The transport keeps earlier rounds' requests, so the check is on the increase and not on
        // the total.
        const int before = sentCount("SelectJob");
        // Stops at 4.9 s for the winner and 9.9 s for the loser; the next step goes 0.1 s past the
        // deadline.
        advance(c.seconds - 0.1);
        EXPECT_EQ(sentCount("SelectJob"), before);
        advance(0.2);
        ASSERT_EQ(sentCount("SelectJob"), before + 1);
        EXPECT_EQ(lastOf("SelectJob")->attributes.getInt("isWinner"), c.isWinner);
        EXPECT_EQ(lastOf("SelectJob")->attributes.getString("job"), expectedPick(1, "batting", "bowling"));
        transport->answerScript(lastOf("SelectJob")->id, {{"Response", "success"}, {"Bowler", Opponent}, {"winnerJob", "x"}});
        frames(1);
    }
}

TEST_F(MatchMakingFlowTest, AJobPushStopsTheLosersCountdown) {
    startLooking();
    pushChallenge();
    advance(7.1);
    answerToss(Opponent);
    advance(3);
    pushScript(jobPush());
    // The loser's countdown had 7 s left, so 12 s would show a choice if it still ran. The time
    // also covers the 2 s popup and the scene load.
    advance(12);
    EXPECT_EQ(sentCount("SelectJob"), 0);
    EXPECT_TRUE(gamePlayLoaded());
}

TEST_F(MatchMakingFlowTest, GoingOfflineStopsTheTossAndJobCountdownsForGood) {
    startLooking();
    pushChallenge();
    advance(3);
    setOnline(false);
    advance(0.1);
    EXPECT_EQ(tossView().m_timerText->text(), "");
    setOnline(true);
    // Takes the toss to about 11 s, past the 7 s at which the automatic call would have come.
    advance(8);
    EXPECT_EQ(sentCount("TossChooseSide"), 0) << "no automatic call after the connection was lost";

    // Only the countdown is gone: with the connection back, a call by hand still goes out.
    press("TailsButton");
    advance(1.6);
    ASSERT_EQ(sentCount("TossChooseSide"), 1);
    answerToss(Opponent);
    advance(4);
    setOnline(false);
    advance(0.1);
    EXPECT_EQ(batBowlView().m_timerText->text(), "");
    setOnline(true);
    // Some 14 s after the toss answer, so the loser's 10 s countdown would have ended had it
    // resumed.
    advance(10);
    EXPECT_EQ(sentCount("SelectJob"), 0) << "no automatic choice after the connection was lost";
}

TEST_F(MatchMakingFlowTest, MatchNotFoundOffersRetryOfTheSameRequestAndHome) {
    startLooking(Req().practice());
    // This is a script message carrying the flag. The separate push kind of the same name changes
    // nothing, as the last test in this file checks.
    pushScript({{"MatchNotFound", true}});
    auto& view = matchMakingView();
    ASSERT_TRUE(active(view.MatchnotfoundPanel.get()));
    EXPECT_FALSE(active(view.lookingForOpponentPopUp.get()));

    press("RetryButton");
    ASSERT_EQ(sentCount("StartMultiplayerMatch"), 2);
    EXPECT_EQ(lastOf("StartMultiplayerMatch")->attributes.getString("matchtype"), "practice_match")
        << "a practice retry stays a practice match";
    EXPECT_FALSE(active(view.MatchnotfoundPanel.get()));
    EXPECT_TRUE(active(view.lookingForOpponentPopUp.get()));
    // Accepting the retry puts the client back into the search, so that the next push can offer
    // the panel again.
    transport->answerScript(lastOf("StartMultiplayerMatch")->id, {{"Response", "success"}});
    frames(1);

    // With this flag set, the home button must lead to the tournament canvas and clear the flag,
    // instead of going to the main menu.
    matchInfo()->setIsTournamentClicked(true);
    pushScript({{"MatchNotFound", true}});
    press("HomeButton");
    EXPECT_FALSE(active(view.m_mainPanel.get()));
    EXPECT_FALSE(active(view.MatchnotfoundPanel.get()));
    EXPECT_FALSE(matchInfo()->IsPlaying());
    EXPECT_FALSE(matchInfo()->IsTournamentClicked());
    EXPECT_EQ(canvases.back(), std::make_pair(mainmenu::v2::CanvasType::Tournment, true));
    EXPECT_EQ(sentCount("StartMultiplayerMatch"), 2) << "home sends nothing";

    // The player has gone home, so neither this push nor the late challenge below may reopen a
    // panel.
    pushScript({{"MatchNotFound", true}});
    EXPECT_FALSE(active(view.MatchnotfoundPanel.get())) << "no looking popup: the push changes nothing";
    logging::Capture log;
    pushChallenge();
    EXPECT_FALSE(active(tossView().m_mainPanel.get())) << "a late push does not pull the player into a match";
    EXPECT_TRUE(challenge()->challengeId.empty() || challenge()->challengeId != "ch-1");
    EXPECT_TRUE(log.contains("no match request waits", logging::Level::Warning));
}

TEST_F(MatchMakingFlowTest, ARefusedRequestOrAJobPushWithoutAHandOffersRetryAndHome) {
    requestMatch();
    // A refusal ends on the same panel as a search that found nobody, so the player has the same
    // two ways out.
    transport->answerScript(transport->last().id, {{"Response", "failure"}, {"Message", "busy"}});
    frames(1);
    EXPECT_TRUE(active(matchMakingView().MatchnotfoundPanel.get()));

    press("RetryButton");
    transport->answerScript(transport->last().id, {{"Response", "success"}});
    frames(1);
    pushChallenge({{"target", 30}, {"OpponentProfilePic", "pic7"}});  // no turn time, no auto-deploy limit
    EXPECT_EQ(challenge()->challengeId, "ch-1") << "missing extras do not stop the flow";
    EXPECT_EQ(matchInfo()->CampaignTarget(), 30);
    EXPECT_TRUE(active(tossView().m_mainPanel.get()));

    logging::Capture log;
    // The job push arrives while the toss is still unanswered, and without the hand an inning
    // needs.
    auto push = jobPush();
    push.erase("handCards");
    pushScript(push);
    advance(2.1);
    EXPECT_TRUE(log.contains("first hand"));
    // No inning may be left behind when the hand is missing, and the player is offered the retry
    // panel instead.
    EXPECT_EQ(matchInfo()->GetCurrentInning(), nullptr);
    EXPECT_TRUE(active(matchMakingView().MatchnotfoundPanel.get()));
    // Time enough for a scene load to show up if one had been started by mistake.
    advance(1);
    EXPECT_FALSE(gamePlayLoaded());
}

TEST_F(MatchMakingFlowTest, ANewChallengeForgetsTheLastMatchsDisconnectionAndOpponentMessage) {
    // The last match ended with the opponent gone and an opponent toss message stored.
    startLooking();
    pushChallenge();
    logging::Capture log;
    // Delivers the toss result as a push, which is the path that stores the opponent's message on
    // the player.
    pushScript({{"TossSelection", true}, {"TossMessage", "Carl won the toss"}});
    EXPECT_TRUE(log.mentions("JJobSelectionMessage: "));
    EXPECT_TRUE(log.mentions("TosSelectionMessage: Carl won the toss"));
    auto player = get<data::IPlayer>();
    ASSERT_EQ(player->opponentSelectedmesg(), "Carl won the toss");
    // Set directly to stand for a match the opponent left; the next challenge has to clear it.
    challenge()->opponentDisconnected = true;

    startLooking();
    pushChallenge();
    EXPECT_FALSE(challenge()->opponentDisconnected);
    EXPECT_EQ(player->opponentSelectedmesg(), "");
    advance(7.1);  // the automatic toss call
    answerToss(Me);
    ASSERT_TRUE(active(batBowlView().m_mainPanel.get())) << "a stale disconnection would open nothing";
    // Leaves a few frames for the result text to be written after the panel opens.
    advance(0.1);
    EXPECT_EQ(batBowlView().m_tossResultText->text(), "You won the toss")
        << "this toss's message, not the earlier opponent's";
}

TEST_F(MatchMakingFlowTest, ANewTossShowsNothingOfTheLastMatchsToss) {
    startLooking();
    pushChallenge();
    press("TailsButton");
    // Long enough for the coin animation to end and the call to go out before it is answered.
    advance(2);
    answerToss(Opponent);
    auto& toss = tossView();
    toss.UpdateTossResult(true);  // the coin of that toss
    ASSERT_EQ(toss.m_TossSelected->text(), "TAILS");

    startLooking();
    pushChallenge();
    EXPECT_EQ(toss.m_TossSelected->text(), "");
    EXPECT_EQ(toss.m_tossResultText->text(), "");
    // Reads the coin's own flag, so a hidden parent panel could not make this pass.
    EXPECT_FALSE(toss.m_headsCoin->activeSelf());
    EXPECT_FALSE(toss.m_tailsCoin->activeSelf());
}

TEST_F(MatchMakingFlowTest, ASecondTossAnswerReplacesTheJobCountdown) {
    // The loser's 10 s countdown runs when a second answer makes this player the winner (5 s).
    struct Case {
        const char* name;
        bool click;
    };
    for (const Case c : {Case{"automatic", false}, Case{"clicked", true}}) {
        SCOPED_TRACE(c.name);
        startLooking();
        pushChallenge();
        advance(7.1);
        answerToss(Opponent);
        const int before = sentCount("SelectJob");
        advance(4);
        // Dispatches the signal on the module's binder, which delivers a second result without a
        // second toss request. It names this player as winner while the loser's countdown is 4 s
        // in.
        module().injectionBinder().get<matchmaking::TossSelectionResponseSignal>()->dispatch(
            Me, std::optional<bool>(false), "You won the toss");
        frames(1);
        EXPECT_EQ(batBowlView().m_timerText->text(), "5");
        if (c.click) {
            press("BowlButton");
        } else {
            // Just past the winner's 5 s. A click needs no wait, since the job choice is sent at
            // once.
            advance(5.1);
        }
        ASSERT_EQ(sentCount("SelectJob"), before + 1);
        EXPECT_EQ(lastOf("SelectJob")->attributes.getInt("isWinner"), 1);
        // The replaced countdown had 6 s left at the second answer, so 8 s is past its end in both
        // cases.
        advance(8);  // past the end of the replaced loser's countdown
        EXPECT_EQ(sentCount("SelectJob"), before + 1) << "the replaced countdown sends nothing";
        transport->answerScript(lastOf("SelectJob")->id, {{"Response", "success"}, {"Bowler", Me}, {"winnerJob", "x"}});
        frames(1);
    }
}

TEST_F(MatchMakingFlowTest, EveryPushListenerLeavesWhenTheMainMenuUnloads) {
    // The push lists belong to the client and outlive the menu scene, so the reference can still
    // be read after the unload.
    auto& pushes = client().pushes();
    EXPECT_EQ(pushes.scriptMessage.size(), scriptListenersBefore + 3) << "matchmaking, toss and job choice";
    EXPECT_EQ(pushes.challengeStarted.size(), startedListenersBefore + 1);
    EXPECT_EQ(pushes.matchFound.size(), matchFoundListenersBefore + 1);
    EXPECT_EQ(pushes.matchNotFound.size(), matchNotFoundListenersBefore + 1);
    EXPECT_EQ(pushes.challengeIssued.size(), issuedListenersBefore + 1);

    // Match found, match not found and challenge issued are heard and change nothing.
    startLooking();
    // These kinds have listeners, as counted above, but must leave the search popup up and open no
    // other panel.
    for (const auto kind : {backend::PushKind::MatchFound, backend::PushKind::MatchNotFound,
                            backend::PushKind::ChallengeIssued}) {
        transport->push(kind, {{"challenge", {{"challengeId", "other"}}}});
        frames(1);
    }
    EXPECT_TRUE(active(matchMakingView().lookingForOpponentPopUp.get()));
    EXPECT_FALSE(active(matchMakingView().MatchnotfoundPanel.get()));
    EXPECT_FALSE(active(tossView().m_mainPanel.get()));

    runtime.scenes().unloadSceneAsync("_MainMenu");
    // Unloading is asynchronous, so a few frames pass before the counts are compared with those
    // from before the load.
    frames(3);
    EXPECT_EQ(pushes.scriptMessage.size(), scriptListenersBefore);
    EXPECT_EQ(pushes.challengeStarted.size(), startedListenersBefore);
    EXPECT_EQ(pushes.matchFound.size(), matchFoundListenersBefore);
    EXPECT_EQ(pushes.matchNotFound.size(), matchNotFoundListenersBefore);
    EXPECT_EQ(pushes.challengeIssued.size(), issuedListenersBefore);
    transport->push(backend::PushKind::ChallengeStarted, {{"challenge", {{"challengeId", "late"}}}});
    frames(1);
    // No challenge was pushed earlier in this test, so an empty id shows that the late one reached
    // no listener.
    EXPECT_TRUE(challenge()->challengeId.empty());
}

}  // namespace
