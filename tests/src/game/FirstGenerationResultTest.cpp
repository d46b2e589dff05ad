// How a first-generation match ends: the won, lost and drawn pushes and the loss by disconnection.
#include <gtest/gtest.h>

#include "FirstGenerationScene.h"
#include "gamemodels/IMatchCompletedInfo.h"
#include "main/MainSignals.h"

namespace {

using namespace com::tarnwickgames;
using backend::PushKind;

// Every test starts on a running match: the constructor opens the screen in challenge "c1", sends
// the start push and begins collecting score board names. A test then pushes a result or answers a
// held request, and reads the outcome from the board's texts, the completed-match record and the
// collected names. Tests that need another beginning destroy the module and open it again; the
// score board listener sits on the root's signal, so it outlives that change.
class FirstGenerationResultTest : public testsupport::ScriptedFirstGenerationScene {
protected:
    FirstGenerationResultTest() {
        open();
        startMatch();
        boards = get<main::ShowScoreBoardSignal>()->scoped([this](const std::string& t) { scoreBoards.push_back(t); });
    }
    // An empty `interrupted` leaves the "matchInterrupted" key out altogether, which the screen
    // treats differently from false. Both run margins are present, so one payload serves won, lost
    // and drawn pushes.
    static nlohmann::json result(std::optional<bool> interrupted, int gold = 40) {
        nlohmann::json data = {{"WONBYRUNS", 7}, {"lostByRuns", 7}, {"gold", gold},
                               {"keyMoment", {{{"outcome", "FOUR"}, {"winnerCardName", "A"}, {"winnerCardLevel", "Rare"},
                                               {"looserCardName", "G"}, {"looserCardLevel", "Common"},
                                               {"player1Runs", 4}, {"player2Runs", 0}}}}};
        if (interrupted) data["matchInterrupted"] = *interrupted;
        return data;
    }
    std::shared_ptr<gamemodels::IMatchCompletedInfo> completed() { return get<gamemodels::IMatchCompletedInfo>(); }

    std::vector<std::string> scoreBoards;
    // Declared after the vector its callback fills, so it is destroyed first and no late signal
    // can write to a dead vector.
    ioc::ScopedListener boards;
};

TEST_F(FirstGenerationResultTest, ResultPushesOfTheOwnChallengeShowTheirTexts) {
    struct Case {
        const char* what;
        PushKind kind;
        std::optional<bool> interrupted;
        std::string result, commentary, panel, scoreBoard;
    };
    const std::vector<Case> cases{
        {"won", PushKind::ChallengeWon, false, "YOU WON", "Match Completed", "Ada Won by 7 Runs ", "Won"},
        {"won as the opponent left", PushKind::ChallengeWon, true, "Opponent left, You won", "Opponent left, You won",
         "Opponent left, You Won", "Won"},
        {"lost", PushKind::ChallengeLost, false, "YOU LOST", "Match Completed", "Ada Lost by 1 wicket", "Loss"},
        {"lost by leaving", PushKind::ChallengeLost, true, "You disconnected,Opponent won", "You disconnected,Opponent won",
         "You disconnected, Opponent Won", "Loss"},
        {"drawn", PushKind::ChallengeDrawn, false, "MATCH DRAW", "Match Completed", "Well played, Great Match !!!", "Drawn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own screen, because a screen takes one result and then stops
        // listening. The old one must be gone before open() replaces the `module` and `board`
        // pointers, and the names are cleared so that the previous case's score board is not
        // counted.
        module->destroyImmediate();
        scoreBoards.clear();
        open();
        startMatch();
        pushResult(c.kind, result(c.interrupted));
        EXPECT_EQ(board->targetScoreText->text(), c.result);
        EXPECT_EQ(board->commentaryText->text(), c.commentary);
        EXPECT_EQ(board->MRLostWonText->text(), c.panel);
        EXPECT_EQ(completed()->Gold(), 40);
        EXPECT_EQ(completed()->WinnerCardName(), "A");
        // The two steps bracket the four-second wait before the score board: nothing at 3.9 s, one
        // name at 4.1 s.
        step(3.9f);
        EXPECT_TRUE(scoreBoards.empty());
        step(0.2f);
        EXPECT_EQ(scoreBoards, std::vector<std::string>{c.scoreBoard});
        EXPECT_TRUE(mediator->isMessageTakenOnce);
        // The result listeners are gone: a later result changes nothing.
        pushResult(PushKind::ChallengeDrawn, result(false, 99));
        EXPECT_EQ(completed()->Gold(), 40);
    }
}

TEST_F(FirstGenerationResultTest, AWonPushOfAnotherChallengeIsShownOnlyWithoutTheInterruptedFlag) {
    // The foreign push carries the flag as false, so the challenge ids are compared and no text is
    // shown, although the gold of 11 is already stored.
    pushResult(PushKind::ChallengeWon, result(false, 11), "other");
    EXPECT_EQ(completed()->Gold(), 11) << "the record is written before the challenge is compared";
    EXPECT_EQ(board->MRLostWonText->text(), "");
    EXPECT_NE(board->targetScoreText->text(), "YOU WON");
    pushResult(PushKind::ChallengeWon, result(std::nullopt, 12), "other");
    EXPECT_EQ(board->targetScoreText->text(), "YOU WON") << "without the flag the challenge is not compared";
}

TEST_F(FirstGenerationResultTest, OnlyTheFirstLostPushCounts) {
    pushResult(PushKind::ChallengeLost, result(false, 5));
    // The second push differs in both gold and flag, so handling it would show at once as gold 6
    // and the disconnection text.
    pushResult(PushKind::ChallengeLost, result(true, 6));
    EXPECT_EQ(completed()->Gold(), 5);
    EXPECT_EQ(board->targetScoreText->text(), "YOU LOST");
}

TEST_F(FirstGenerationResultTest, TheLastKeyMomentRemainsInTheRecord) {
    nlohmann::json data = result(false);
    data["keyMoment"] = nlohmann::json::array();
    // The record holds a single key moment, and later entries overwrite earlier ones. The runs are
    // i and 10 * i, so the third entry leaves 3 against 30, and a mix of two entries could not
    // pass.
    for (int i = 1; i <= 3; ++i) {
        data["keyMoment"].push_back({{"outcome", "M" + std::to_string(i)}, {"winnerCardName", "W" + std::to_string(i)},
                                     {"winnerCardLevel", "Rare"}, {"looserCardName", "L"}, {"looserCardLevel", "Common"},
                                     {"player1Runs", i}, {"player2Runs", 10 * i}});
    }
    pushResult(PushKind::ChallengeDrawn, data);
    EXPECT_EQ(completed()->OutCome(), "M3");
    EXPECT_EQ(completed()->WinnerCardName(), "W3");
    EXPECT_EQ(completed()->PlayerScore(), 3);
    EXPECT_EQ(completed()->OpponentScore(), 30);
}

TEST_F(FirstGenerationResultTest, AnInterruptedReadyAnswerLosesTheMatchByDisconnection) {
    // The constructor's screen had its requests answered automatically. It is removed and the sent
    // list emptied before the hold is set, so the one "SetMatchFlag" found below belongs to the
    // new screen. No start push follows: the loss comes from the answer alone.
    module->destroyImmediate();
    transport->clearSent();
    hold = {"SetMatchFlag"};
    open();
    ASSERT_EQ(sentOf("SetMatchFlag").size(), 1u);
    transport->answerScript(sentOf("SetMatchFlag")[0].id, {{"matchInterrupted", true}, {"gold", 3}});
    frames();
    EXPECT_EQ(board->targetScoreText->text(), "You disconnected,Opponent won");
    EXPECT_EQ(board->MRLostWonText->text(), "You disconnected, Opponent Won");
    EXPECT_TRUE(get<gamemodels::IMatchData>()->IsMatchInterrupted());
    step(4.1f);
    EXPECT_EQ(scoreBoards, std::vector<std::string>{"Loss"});
}

TEST_F(FirstGenerationResultTest, AGiveUpAnswerThatAsksToBeShownLosesTheMatchOnce) {
    // Holding the request lets the test supply the answer itself; the automatic empty one would
    // carry no "showMessage".
    hold = {"FinishMatch"};
    get<main::FallBackReadyToDispatchSignal>()->dispatch("finishMatch");
    frames();
    ASSERT_EQ(sentOf("FinishMatch").size(), 1u);
    transport->answerScript(sentOf("FinishMatch")[0].id, {{"showMessage", true}, {"matchInterrupted", true}, {"gold", 2}});
    frames();
    EXPECT_TRUE(mediator->finishMatchDone);
    EXPECT_EQ(board->targetScoreText->text(), "You disconnected,Opponent won");
    // Gold 9 would replace the 2 from the answer if this push were still heard.
    pushResult(PushKind::ChallengeLost, result(true, 9));
    EXPECT_EQ(completed()->Gold(), 2) << "a lost push after the answer is ignored";
}

}  // namespace
