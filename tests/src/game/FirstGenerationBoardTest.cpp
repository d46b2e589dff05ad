// The panels and texts of the first-generation board: the ball strip, the chase, the result panel.
#include <gtest/gtest.h>

#include "FirstGenerationBoardFixture.h"
#include "engine/Application.h"
#include "engine/Preferences.h"

namespace {

using namespace com::tarnwickgames;

class FirstGenerationBoardTest : public testsupport::FirstGenerationBoardFixture {};

// All cases run on one board, so each must leave it fit for the next. The total is 10 throughout
// and must show as given, whatever the ball's runs.
TEST_F(FirstGenerationBoardTest, EachBallResultShowsItsStripLabelBallAndSound) {
    struct Case {
        const char* what;
        int runs;
        int ball;
        std::string label, sprite;
        const char* sound;  // none: no sound of its own
        std::string commentary;
        bool out;
    };
    // Wickets, sixes and fours have a sound of their own and leave the commentary empty; the other
    // results put their runs there and have none. The balls are deliberately out of order, so each
    // case has to find its own cell.
    const std::vector<Case> cases{
        {"a wicket", -1, 3, "W", "Ballwicket", "Wicket", "", true},
        {"a six", 6, 1, "6", "Ball4", "Six", "", false},
        {"a four has the six's ball", 4, 2, "4", "Ball4", "Four", "", false},
        {"a dot", 0, 4, "0", "BallNormal", nullptr, "0", false},
        {"five runs", 5, 5, "5", "BallNormal", nullptr, "5", false},
        {"one run", 1, 6, "1", "BallNormal", nullptr, "1", false},
    };
    for (const Case& c : cases) {
        // The wicket case leaves this true, and the next case would inherit it.
        board.playerout = false;
        board.UpdateScoreBoard(c.runs, c.ball, 10);
        // Balls count from 1 and the strip's cells from 0, so ball 3 is in cell 2.
        const auto cell = static_cast<std::size_t>(c.ball - 1);
        EXPECT_EQ(board.overBallsScoreTexts[cell]->text(), c.label) << c.what;
        EXPECT_TRUE(board.overBallsScoreTexts[cell]->gameObject().parent()->activeSelf()) << c.what << ": the marker shows";
        EXPECT_EQ(board.OverBallImageHud[cell]->spriteName(), c.sprite) << c.what;
        if (c.sound) {
            EXPECT_TRUE(soundPlaying(c.sound)) << c.what;
        }
        EXPECT_EQ(board.commentaryText->text(), c.commentary) << c.what;
        EXPECT_EQ(board.playerout, c.out) << c.what;
        EXPECT_EQ(board.scoreText->text(), "10") << c.what;
        // Slightly over the second for which the pop-ups show, so that none is left over when the
        // next case starts.
        frames(1.1f);
    }
    EXPECT_FALSE(board.OutImage->activeSelf()) << "the pop-ups hide after a second";
    EXPECT_FALSE(board.commentary->activeSelf());
}

TEST_F(FirstGenerationBoardTest, TheOversShowBallsAsOversAndBalls) {
    // Six balls make an over: ball 3 is no full over and three balls, 0.3, while ball 6 rolls over
    // to 1.0 and not 0.6.
    const std::vector<std::pair<int, std::string>> cases{{3, "0.3"}, {6, "1.0"}, {1, "0.1"}};
    for (const auto& [ball, text] : cases) {
        board.UpdateScoreBoard(1, ball, 4);
        EXPECT_EQ(board.targetText->text(), text) << ball;
    }
}

// Each case starts a chase of one over with ShowInningsCompleted, then plays at most one ball. The
// runs needed are the target less the total, and the balls left are 6 less the ball just played.
TEST_F(FirstGenerationBoardTest, TheChaseTextCountsTheRunsAndBallsLeft) {
    struct Case {
        const char* what;
        std::string target;
        std::optional<int> runs;  // the ball after the chase starts; none: just the start
        int ball, total;
        std::string text;
        bool blocked;
    };
    // In the first row, 15 - 8 = 7 runs and 6 - 2 = 4 balls. One run left switches the wording to
    // the singular. Reaching the target or using up the over ends the chase and blocks further
    // turns. A target of 0 writes no text at all.
    const std::vector<Case> cases{
        {"seven needed after two balls", "15", 2, 2, 8, "Need 7 runs in 4 balls", false},
        {"one needed off the last ball but one", "15", 1, 5, 14, "Needs 1 run in 1 ball", false},
        {"the target reached", "15", 4, 3, 15, "Match Completed", true},
        {"the over done short of the target", "15", 0, 6, 10, "OVER COMPLETED", true},
        {"a target of one at the start", "1", std::nullopt, 0, 0, "Needs 1 run in 6 balls", false},
        {"a target of fifteen at the start", "15", std::nullopt, 0, 0, "Need 15 runs in 6 balls", false},
        {"a target of nought leaves the text", "0", std::nullopt, 0, 0, "unchanged", false},
    };
    for (const Case& c : cases) {
        // Puts back what an earlier case may have changed. The placeholder text shows whether the
        // board wrote anything, which the target of 0 depends on.
        board.isSecondInningIsCompleated = false;
        board.TurnBlockImage->setActive(false);
        board.targetImage->setActive(false);
        board.targetScoreText->setText("unchanged");
        board.ShowInningsCompleted(c.target, 6);
        EXPECT_TRUE(board.targetImage->activeSelf()) << c.what;
        if (c.runs) board.UpdateScoreBoard(*c.runs, c.ball, c.total);
        EXPECT_EQ(board.targetScoreText->text(), c.text) << c.what;
        EXPECT_EQ(board.TurnBlockImage->activeSelf(), c.blocked) << c.what;
        // Lets delayed effects of this case run out before the board is used again.
        frames(2.1f);
    }
}

// The outcome is 1 for won, -1 for lost and 0 for drawn. An interrupted match gets a text about
// leaving or, with 2 automatic plays, about inactivity. Otherwise the role decides the wording: a
// batter wins by wickets and loses by runs, a bowler the other way round.
TEST_F(FirstGenerationBoardTest, TheResultPanelNamesTheOutcome) {
    struct Case {
        const char* what;
        int outcome;
        bool interrupted;
        std::string role;
        int autoPlays;
        std::string text, picture, banner;
        bool winEffect, victoryImage;
    };
    // In a match played out, the picture follows the role and not the outcome: a batter gets
    // SPR_BattingPlayerWin even when losing. In an interrupted one it follows the outcome. A draw
    // has its own picture and banner but keeps the win effect and the victory image. The space
    // after "Runs" is part of the text.
    const std::vector<Case> cases{
        {"won by leaving", 1, true, "Bowler", 0, "Opponent left, You Won", "SPR_BattingPlayerWin", "VictoryBanner", true, true},
        {"won against an inactive opponent", 1, true, "Batter", 2, "Opponent was inactive, You Won", "SPR_BattingPlayerWin",
         "VictoryBanner", true, true},
        {"won chasing", 1, false, "Batter", 0, "Ada Won by 1 wicket", "SPR_BattingPlayerWin", "VictoryBanner", true, true},
        {"won defending", 1, false, "Bowler", 0, "Ada Won by 12 Runs ", "SPR_LostPlayer", "VictoryBanner", true, true},
        {"lost by leaving", -1, true, "Bowler", 0, "You disconnected, Opponent Won", "SPR_LostPlayer", "LostBanner", false,
         false},
        {"lost while inactive", -1, true, "Bowler", 2, "You were inactive, Opponent Won", "SPR_LostPlayer", "LostBanner",
         false, false},
        {"lost chasing", -1, false, "Batter", 0, "Ada Lost by 12 Runs ", "SPR_BattingPlayerWin", "LostBanner", false, false},
        {"lost defending", -1, false, "Bowler", 0, "Ada Lost by 1 wicket", "SPR_LostPlayer", "LostBanner", false, false},
        {"drawn", 0, false, "", 0, "Well played, Great Match !!!", "SPR_Draw", "DrawBanner", true, true},
    };
    for (const Case& c : cases) {
        // Both start in the state opposite to the one that needs proof: a win has to switch the
        // effect on, a loss has to switch the image off.
        board.VictoryImage->setActive(true);
        board.YouWinEffect->setActive(false);
        // The board reads this count from the shared match record; it is not an argument of the
        // call below.
        match->setAutoCardDeployCount(c.autoPlays);
        board.ShowMatchWinLossPanel("Ada", c.outcome, 12, c.interrupted, c.role);
        EXPECT_EQ(board.MRLostWonText->text(), c.text) << c.what;
        EXPECT_EQ(board.MatchResultImage->spriteName(), c.picture) << c.what;
        EXPECT_EQ(board.MatchResultBanner->spriteName(), c.banner) << c.what;
        EXPECT_EQ(board.YouWinEffect->activeSelf(), c.winEffect) << c.what;
        EXPECT_EQ(board.VictoryImage->activeSelf(), c.victoryImage) << c.what;
        EXPECT_TRUE(board.MatchResultObj->activeSelf()) << c.what;
        // The panel closes itself after five seconds and clears its text, which also readies it
        // for the next case.
        frames(5.1f);
        EXPECT_FALSE(board.MatchResultObj->activeSelf()) << c.what << ": hidden after 5 s";
        EXPECT_EQ(board.MRLostWonText->text(), "") << c.what;
    }
}

TEST_F(FirstGenerationBoardTest, APracticeMatchShowsTheHintOnceATurnThreeSecondsIn) {
    // The hint needs both: a practice match and the stored turn saying it is the player's.
    match->setIsNetPractice(true);
    runtime.preferences().setString("Turn", "YOUR");
    board.hintText->setText("Try A shown");
    frames(0.1f);
    // The flag is set on the first frame, well before the pop-up shows, and so keeps later frames
    // from starting the hint again.
    EXPECT_EQ(runtime.preferences().getInt("hintCompelted"), 1);
    // Elapsed time is 2.9 s here and 3.1 s after the next wait, either side of the three-second
    // delay. The pop-up is gone by 6.2 s and has not come back by 10.2 s.
    frames(2.8f);
    EXPECT_FALSE(board.HintPopup->activeSelf());
    frames(0.2f);
    EXPECT_TRUE(board.HintPopup->activeSelf());
    frames(3.1f);
    EXPECT_FALSE(board.HintPopup->activeSelf());
    frames(4.f);
    EXPECT_FALSE(board.HintPopup->activeSelf()) << "once until the turn passes";
}

TEST_F(FirstGenerationBoardTest, TheOlderPanelsNothingOpensStillWork) {
    const std::vector<std::pair<std::string, std::string>> words{
        {"6", "It's a SIX"}, {"4", "Four Runs"}, {"Out", "Oops.. OUT"}, {"2", "2 Runs"}};
    for (const auto& [ball, text] : words) EXPECT_EQ(game::GamePlayView::CommentaryWords(ball), text) << ball;
    int completed = 0;
    // The listener is attached before the panel opens, so a signal raised at once would be counted
    // and break the check for 0 below.
    auto closed = board.gameCompletedSignal->scoped([&] { ++completed; });
    board.ShowWinLossPanel(true, false);
    EXPECT_EQ(board.winLossText->text(), "You Loss");
    EXPECT_TRUE(board.winLossPanel->activeSelf());
    EXPECT_EQ(completed, 0);
    frames(0.1f);
    EXPECT_EQ(completed, 1) << "one frame later";
    board.inningsCompletedPanel->setActive(true);
    // Hides the panel after a delay: still open at 2.9 s, closed at 3.1 s.
    board.DisableInningsCompletedPanel();
    frames(2.9f);
    EXPECT_TRUE(board.inningsCompletedPanel->activeSelf());
    frames(0.2f);
    EXPECT_FALSE(board.inningsCompletedPanel->activeSelf());
}

TEST_F(FirstGenerationBoardTest, TheMatchCompletedTextsClearTheirCommentaryAfterTheClash) {
    board.ShowMatChCompleted("YOU WON", "Match Completed");
    EXPECT_EQ(board.targetScoreText->text(), "YOU WON");
    EXPECT_EQ(board.commentaryText->text(), "Match Completed");
    // The text shrinks to 30 for this message. After a second the commentary must be back at 90 as
    // well as hidden, or the next ball's runs would appear small.
    EXPECT_EQ(board.commentaryText->fontSize(), 30);
    EXPECT_TRUE(board.CardClash->activeSelf());
    EXPECT_TRUE(board.TurnBlockImage->activeSelf());
    frames(1.1f);
    EXPECT_FALSE(board.CardClash->activeSelf());
    EXPECT_EQ(board.commentaryText->fontSize(), 90);
    EXPECT_FALSE(board.commentaryText->gameObject().activeSelf());
}

// Follows the picker through its use: the chat button opens it and asks for the messages, a list
// fills it, a click sends a name, and a second press of the chat button closes it.
TEST_F(FirstGenerationBoardTest, TheEmojiPickerOffersOneButtonPerEmojiThatSendsItsName) {
    auto sends = std::make_shared<game::SendEmojiSignal>();
    board.sendEmojiSignal = sends;
    std::vector<std::string> sent;
    auto heard = sends->scoped([&](const std::string& name) { sent.push_back(name); });
    int asked = 0;
    auto wants = board.getChatMessagesSignal->scoped([&] { ++asked; });
    board.chatButton->onClick.invoke();
    EXPECT_TRUE(board.emojiViewPanel->activeSelf());
    EXPECT_EQ(asked, 1);
    // Two lists in a row show that the second replaces the first. Were they added up, the
    // container would hold 1 + 2 + 2 = 5 children, not 3.
    board.UpdateEmojiView({"Happy", "Sad"});
    board.UpdateEmojiView({"Happy", "Clap"});
    frames(0.1f);
    ASSERT_EQ(board.emojiViewContainer->childCount(), 3u) << "the template and one button per emoji of the last list";
    // Child 0 is the template, so the buttons start at 1 in the order of the list and Clap is at
    // 2.
    auto* clap = board.emojiViewContainer->child(2).getComponent<game::EmojiView>();
    EXPECT_EQ(board.emojiViewContainer->child(1).getComponent<game::EmojiView>()->emoji->spriteName(), "Happy");
    clap->emojiButton->onClick.invoke();
    EXPECT_EQ(sent, std::vector<std::string>{"Clap"});
    board.chatButton->onClick.invoke();
    EXPECT_FALSE(board.emojiViewPanel->activeSelf());

    // The board notices the lost network in its own frame update, so a step is needed before the
    // checks. The panel is opened by hand first to show that it gets closed.
    runtime.application().setInternetReachability(engine::NetworkReachability::NotReachable);
    board.emojiViewPanel->setActive(true);
    frames(0.1f);
    EXPECT_FALSE(board.chatButton->interactable());
    EXPECT_FALSE(board.emojiViewPanel->activeSelf()) << "no network: no chat";
}

}  // namespace
