// The first-generation match flow over a scripted backend: the match start, the turn pushes, the ball
// score, the innings change, the emoji relay and a refused card.
#include <gtest/gtest.h>

#include "FirstGenerationScene.h"
#include "engine/Preferences.h"
#include "game/GamePlaySignals.h"

namespace {

using namespace com::tarnwickgames;
using backend::PushKind;

class FirstGenerationFlowTest : public testsupport::ScriptedFirstGenerationScene {
protected:
    std::string preference(const char* key) { return runtime.preferences().getString(key); }
    std::shared_ptr<gamemodels::IMatchData> record() { return get<gamemodels::IMatchData>(); }
};

// Before the start push the screen waits and is blocked. Afterwards the side that bowls has the
// first turn: on the player's own turn the block is lifted and the fallback is playCard, on the
// opponent's turn the block stays and the fallback is finishMatch. NPID names the side whose
// countdown runs.
TEST_F(FirstGenerationFlowTest, TheScreenAsksToPlayWaitsAndStartsWithTheBowlersTurn) {
    struct Case {
        const char* what;
        bool bowling;
        std::string banner, turn, fallBackId, countdownFor;
        bool blocked;
    };
    const std::vector<Case> cases{
        {"the player bowls first", true, "YOUR TURN", "YOUR", "playCard", "me", false},
        {"the opponent bowls first", false, "OPPONENT TURN", "OPPONENT", "finishMatch", "bot", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.bowling);
        ASSERT_EQ(sentOf("SetMatchFlag").size(), 1u);
        EXPECT_EQ(sentOf("SetMatchFlag")[0].attributes.getString("challengeId"), "c1");
        EXPECT_EQ(board->turn->text(), "WAITING FOR OPPONENT");
        EXPECT_TRUE(board->TurnBlockImage->activeSelf());
        // Despite its name this holds the role of the innings now being played: Bowler while the
        // player bowls first, and Batter once the second innings has begun.
        EXPECT_EQ(mediator->SecondInningType, c.bowling ? "Bowler" : "Batter");
        EXPECT_EQ(board->playerPvPView->playerNameText->text(), "Ada");
        startMatch();
        EXPECT_TRUE(mediator->ReadyForGamePlay);
        EXPECT_EQ(board->turn->text(), c.banner);
        EXPECT_EQ(preference("Turn"), c.turn);
        EXPECT_EQ(board->TurnBlockImage->activeSelf(), c.blocked);
        EXPECT_EQ(mediator->fallBackId, c.fallBackId);
        EXPECT_EQ(mediator->NPID, c.countdownFor);
        // The next row opens a new screen, so this one is destroyed and the sent list emptied;
        // otherwise two SetMatchFlag requests would be counted.
        module->destroyImmediate();
        transport->clearSent();
    }
}

TEST_F(FirstGenerationFlowTest, TurnsInOrderPlaceTheCardsRefillTheHandAndScoreTheBall) {
    open();
    startMatch();
    step(2.4f);  // the deal
    ASSERT_NE(inSlot(0), nullptr);
    // The player's play comes back as turn 1: the card lies in the player's container.
    pushTurn("bot", turn(1, "G", {"H", "I", "J"}, {"K"}));
    EXPECT_EQ(board->playerDropContainer->child(0).getComponent<game::GamePlayCardView>()->CardInfo()->Name, "G");
    EXPECT_EQ(board->turn->text(), "OPPONENT TURN");
    EXPECT_EQ(board->hintText->text(), "Try G");
    EXPECT_EQ(record()->PlayedCard(), "G");
    // The refill is looked at twice: at 0.2 s the placeholder is there, and at 2.3 s the card has
    // arrived.
    step(0.2f);
    EXPECT_TRUE(board->HandCardSlot1->activeSelf()) << "the refill shows the placeholder at once";
    step(2.1f);
    ASSERT_NE(inSlot(0), nullptr);
    EXPECT_EQ(inSlot(0)->CardInfo()->Name, "J") << "the next card went into the free slot";
    EXPECT_EQ(board->nextCardSlot[0]->gameObject().child(0).getComponent<game::GamePlayCardView>()->CardInfo()->Name, "K");

    // The opponent's answer completes the ball: 1.3 s later the ball is scored and the table cleared.
    pushTurn("me", turn(2, "A", {"H", "I", "J"}, {"K"}, 4, 1, 4));
    EXPECT_EQ(board->opponentDropCardView->gameObject().parent(), board->opponentDropContainer.get());
    EXPECT_EQ(board->turn->text(), "YOUR TURN");
    // 1.2 s lies before the scoring and 1.4 s after it, so the delay is held between the two.
    step(1.2f);
    EXPECT_EQ(record()->TotalScore(), 0);
    step(0.2f);
    EXPECT_EQ(record()->TotalScore(), 4);
    EXPECT_EQ(board->overBallsScoreTexts[0]->text(), "4");
    EXPECT_EQ(board->scoreText->text(), "4");
    EXPECT_EQ(board->playerDropContainer->childCount(), 0u);

    // Turn 2 again: ignored after its hint.
    auto again = turn(2, "A", {"H", "I", "J"}, {"K"}, 4, 1, 4);
    // The new hint shows that the repeated push was received at all. If the turn were applied
    // twice, the total would be 8 and not 4.
    again["hint"] = "Try again";
    pushTurn("me", again);
    step(1.5f);
    EXPECT_EQ(board->hintText->text(), "Try again");
    EXPECT_EQ(record()->TotalScore(), 4);
}

// Turns are applied in order, and one that comes too early is only stored and marked. When turn 2
// then arrives it is applied by itself: the played card is A and not the H of turn 3.
TEST_F(FirstGenerationFlowTest, ATurnBeforeAnEarlierOneIsKeptAndNotApplied) {
    open();
    startMatch();
    step(2.4f);
    pushTurn("bot", turn(1, "G", {"H", "I", "J"}, {"K"}));
    pushTurn("bot", turn(3, "H", {"I", "J", "K"}, {"L"}));
    EXPECT_EQ(record()->PlayedCard(), "G") << "turn 3 waits for turn 2";
    // The lists count from 0, so index 2 is turn 3.
    ASSERT_TRUE((*record()->TurnInfo())[2]);
    EXPECT_TRUE((*record()->TurnChecks())[2]);
    pushTurn("me", turn(2, "A", {"H", "I", "J"}, {"K"}, 1, 1, 1));
    EXPECT_EQ(record()->PlayedCard(), "A") << "turn 2 is applied alone";
    step(1.5f);
    EXPECT_EQ(record()->TotalScore(), 1);
}

// The wicket is sent as -1 but adds no runs, so the first innings ends on 0 and the target is 1.
// The record is updated at once, while the board and the mediator change only after the pause.
TEST_F(FirstGenerationFlowTest, TheInningsEndingTurnStartsTheSecondInningsTwoSecondsLater) {
    open();
    startMatch();
    step(2.4f);
    pushTurn("bot", turn(1, "G", {"H", "I", "J"}, {"K"}));
    // The batter is out on the first ball: the innings ends, the player bats next with a new hand.
    pushTurn("me", turn(2, "A", {"A", "B", "C"}, {"D"}, -1, 1, 0, true));
    EXPECT_TRUE(record()->IsInningsDone().value_or(false));
    EXPECT_EQ(record()->Innings().firstTotalRuns, 0);
    EXPECT_EQ(board->opponentDropCardView->gameObject().parent(), board->opponentDropContainer.get())
        << "the next player is swapped: the opponent's card shows on its side";
    // 1.9 s and then 0.2 s bracket the two-second pause.
    step(1.9f);
    EXPECT_FALSE(mediator->isSecondInnings);
    step(0.2f);
    EXPECT_TRUE(mediator->isSecondInnings);
    EXPECT_EQ(mediator->SecondInningType, "Batter");
    EXPECT_EQ(board->turn->text(), "OPPONENT TURN");
    EXPECT_EQ(board->targetScoreText->text(), "Needs 1 run in 6 balls");
    EXPECT_EQ(mediator->NPID, "bot");
    EXPECT_EQ(mediator->fallBackId, "finishMatch");
    // Lets the second innings' deal finish, which takes as long as the first.
    step(2.4f);
    ASSERT_NE(inSlot(0), nullptr);
    EXPECT_EQ(inSlot(0)->CardInfo()->Name, "A") << "the second innings' hand is dealt";
    // Index 0 is the mark of turn 1. It must be clear again, or the first turn of the new innings
    // would look like one already seen.
    EXPECT_FALSE((*record()->TurnChecks())[0]) << "the turn marks start again";
}

// Sends four pushes that must leave the turn record alone: a foreign challenge, a missing
// turnCount, a chat message, and a StartMatch under another extCode. Display effects are separate:
// the blast and the emoji still appear.
TEST_F(FirstGenerationFlowTest, PushesOfAnotherChallengeOrWithoutATurnCountChangeNothing) {
    open();
    startMatch();
    step(2.4f);
    pushTurn("bot", turn(1, "G", {"H", "I", "J"}, {"K"}), "other");
    EXPECT_EQ(board->turn->text(), "YOUR TURN") << "another challenge's turn";
    EXPECT_TRUE(board->playerBlastAnimation->activeSelf()) << "every turn push shows the blast";
    nlohmann::json noCount = turn(1, "G", {"H", "I", "J"}, {"K"});
    noCount.erase("turnCount");
    pushTurn("me", noCount);
    pushScript({{"chatMessage", true}, {"StartMatch", false}, {"textName", "Happy"}});
    transport->push(PushKind::ScriptMessage, {{"extCode", "OtherMessage"}, {"data", {{"StartMatch", true}}}});
    frames(1);
    EXPECT_TRUE(record()->PlayedCard().empty());
    EXPECT_FALSE((*record()->TurnChecks())[0]);
    EXPECT_TRUE(board->opponentEmoji->gameObject().activeSelf()) << "the opponent's emoji shows";
    // 3.1 s is long enough for the emoji to have hidden itself.
    step(3.1f);
    EXPECT_FALSE(board->opponentEmoji->gameObject().activeSelf());
}

// The emoji views are there one frame after the chat button is pressed. Child 0 is the template,
// so child 2 is the second of the player's emojis, Clap. Picking it closes the panel and shows it
// locally without waiting for an answer from the opponent.
TEST_F(FirstGenerationFlowTest, APickedEmojiIsSentAndShownOnThePlayersSide) {
    open();
    startMatch();
    board->chatButton->onClick.invoke();
    frames(1);
    ASSERT_EQ(board->emojiViewContainer->childCount(), 3u) << "the template and the player's two emojis";
    board->emojiViewContainer->child(2).getComponent<game::EmojiView>()->emojiButton->onClick.invoke();
    frames();
    ASSERT_EQ(sentOf("SendChatMessage").size(), 1u);
    EXPECT_EQ(sentOf("SendChatMessage")[0].attributes.getString("textName"), "Clap");
    EXPECT_FALSE(board->emojiViewPanel->activeSelf());
    EXPECT_TRUE(board->playerEmoji->gameObject().activeSelf());
}

TEST_F(FirstGenerationFlowTest, ARefusedCardFinishesTheMatchAndGoesBackToTheHand) {
    // Holds back the scripted reply to PlayCard, so the test can look at the state in between and
    // give the answer itself.
    hold = {"PlayCard"};
    open();
    startMatch();
    step(2.4f);
    game::GamePlayCardView& g = *inSlot(0);
    board->doubleClickCard(g);
    frames();
    ASSERT_EQ(sentOf("PlayCard").size(), 1u);
    EXPECT_EQ(sentOf("PlayCard")[0].attributes.getString("cardname"), "G");
    transport->answerError(sentOf("PlayCard")[0].id, {{"turn", "NOT_YOUR_TURN"}});
    frames();
    EXPECT_EQ(g.gameObject().parent(), &board->handCardSlots[0]->gameObject());
    EXPECT_TRUE(g.canvasGroup->blocksRaycasts());
    ASSERT_EQ(sentOf("FinishMatch").size(), 1u);
    // No turn has been marked yet, so the give-up reports 0.
    EXPECT_EQ(sentOf("FinishMatch")[0].attributes.getInt("turnCount"), 0);
}

TEST_F(FirstGenerationFlowTest, AnAcceptedCardLeavesTheHandOfTheRecordAndSilencesTheCountdown) {
    hold = {"PlayCard"};
    open();
    startMatch();
    step(2.4f);
    board->doubleClickCard(*inSlot(0));
    frames();
    // The fallback stays armed while the request is open; only the accepted answer empties it.
    EXPECT_EQ(mediator->fallBackId, "playCard");
    transport->answerScript(sentOf("PlayCard")[0].id, {{"turnCount", 1}});
    frames();
    EXPECT_EQ(mediator->fallBackId, "");
    const auto& hand = record()->CardsInHand();
    EXPECT_TRUE(std::none_of(hand.begin(), hand.end(), [](const auto& c) { return c->Name == "G"; }));
    // Runs past the end of the countdown. With the fallback id empty, neither a give-up nor a
    // second PlayCard may follow.
    step(16.f);
    EXPECT_TRUE(sentOf("FinishMatch").empty()) << "the expired countdown raises nothing";
    EXPECT_EQ(sentOf("PlayCard").size(), 1u);
}

}  // namespace
