// The live score strip: ball cells ("W" for a wicket) and the total on tables of balls, a ball
// index outside the over, the chase line, pictures and roles, and the running score kept in the
// older challenge record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "common/ResourceProvide.h"
#include "common/ShellWidgets.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/v2/LiveScoreBoard.h"
#include "game/v2/MatchInfo.h"
#include "gamemodels/ChallengeInfo.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames;
using game::v2::LiveScoreBoard;

// Two small atlases under the folder the strip loads them from.
void writeAtlas(const std::filesystem::path& root, const std::string& sheet, const std::vector<std::string>& names) {
    // Creating a folder that already exists is not an error, so the second atlas can go into the
    // same place.
    std::filesystem::create_directories(root / "TP_Atlas");
    std::ofstream out(root / "TP_Atlas" / (sheet + ".atlas.json"));
    out << R"({"texture": ")" << sheet << R"(.png", "sprites": [)";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The comma goes before every entry except the first, which keeps the list valid JSON. All
        // sprites share one 8 by 8 rectangle because the tests compare sprite names, not pixels.
        out << (i ? "," : "") << R"({"name": ")" << names[i] << R"(", "x": 0, "y": 0, "width": 8, "height": 8})";
    }
    out << "]}";
}

// Gives each test its own temporary atlas folder, runtime, canvas and strip. The resource cache is
// reached through static calls and outlives a fixture, so it is cleared on the way in and again on
// the way out; otherwise sprites loaded from one test's folder could turn up in the next.
class LiveScoreBoardTest : public ::testing::Test {
protected:
    LiveScoreBoardTest() {
        common::ResourceProvide::Clear();
        writeAtlas(folder.path(), "UI_Gameplay",
                   {"GamePlay-PlayerOneProfileIcon", "GamePlay-PlayerTwoProfileIcon", "Scoreboard-SPR_BatIcon",
                    "Scoreboard-SPR_BallIcon"});
        writeAtlas(folder.path(), "UI_Mainmenu", {"ProfilePics-owl", "ProfilePics-fox"});
        // The strip is built by its member initialiser, before this body runs. The atlases
        // therefore need to be in place only by the time a test calls Initialize and looks at the
        // pictures.
        runtime.assets().setRoot(folder.path());
    }
    ~LiveScoreBoardTest() override { common::ResourceProvide::Clear(); }

    // Balls count from 1 and cells from 0, so ball 2 reads cell 1. A ball without a cell makes
    // `at` throw instead of reading past the end.
    std::string cell(int ball) const { return board.m_scoreTexts.at(static_cast<std::size_t>(ball - 1))->text(); }
    std::vector<std::string> cells() const {
        std::vector<std::string> out;
        for (const auto& c : board.m_scoreTexts) out.push_back(c->text());
        return out;
    }
    std::string total() const { return board.m_wicketsInHandText->text(); }
    std::string chase() const { return board.m_secondInningsTargetText->text(); }

    // Members are built in this order and destroyed in reverse: the folder outlasts the runtime,
    // the runtime exists before the canvas, and the canvas before the strip that is built on it.
    TempFolder folder;
    engine::Runtime runtime;
    engine::GameObject& canvas = common::shellui::canvasRoot("TestCanvas", nullptr, 0);
    LiveScoreBoard& board = game::v2::buildLiveScoreBoard(canvas);
    gamemodels::ChallengeInfo challengeInfo;
    game::v2::MatchInfo match;
};

TEST_F(LiveScoreBoardTest, AnOverFillsOneCellPerBallWithWForAWicket) {
    struct Ball {
        int run, index, total;
    };
    // A negative run marks a wicket whatever its size, so both -1 and -3 show "W" and leave the
    // total as it was. A run of 0 is still written as "0", which keeps a played ball apart from an
    // empty cell. The totals are passed in with each ball and end at 4 + 0 + 6 + 2 = 12.
    const std::vector<Ball> over{{4, 1, 4}, {-1, 2, 4}, {0, 3, 4}, {6, 4, 10}, {-3, 5, 10}, {2, 6, 12}};
    for (const Ball& b : over) board.SetScoreBoard(b.run, b.index, b.total, challengeInfo, match);
    EXPECT_EQ(cells(), (std::vector<std::string>{"4", "W", "0", "6", "W", "2"}));
    EXPECT_EQ(total(), "12");
    EXPECT_EQ(challengeInfo.PlayerScore(), 12);
    board.Clear();
    EXPECT_EQ(cells(), std::vector<std::string>(6, ""));
    EXPECT_EQ(total(), "");
}

TEST_F(LiveScoreBoardTest, ABallIndexOutsideTheOverWritesNoCellButTheTotal) {
    // Valid indexes are 1 to 6, so 0 and 7 are the nearest misses on either side, and -2 and 1000
    // lie further out.
    for (int index : {0, -2, 7, 1000}) {
        board.Clear();
        // A fresh capture for each index means a message logged for an earlier one cannot satisfy
        // the check.
        logging::Capture log;
        board.SetScoreBoard(3, index, 21, challengeInfo, match);
        EXPECT_EQ(cells(), std::vector<std::string>(6, "")) << "index " << index;
        EXPECT_EQ(total(), "21") << "index " << index;
        EXPECT_TRUE(log.mentions("outside the 6 cells")) << "index " << index;
    }
}

TEST_F(LiveScoreBoardTest, CampaignDefenceKeepsTheRunningScoreAsTheOpponents) {
    match.setIsCampaignDefend(true);
    board.SetScoreBoard(2, 1, 2, challengeInfo, match);
    // With the defend flag set, the total goes to the opponent's side of the record and the
    // player's score stays at 0.
    EXPECT_EQ(challengeInfo.OpponentScore(), 2);
    EXPECT_EQ(challengeInfo.PlayerScore(), 0);
}

TEST_F(LiveScoreBoardTest, ChaseLineNamesRunsAndBallsUntilNothingIsLeft) {
    EXPECT_FALSE(board.m_secondInningsTargetBG->activeSelf()) << "no chase in the first innings";
    struct Case {
        int balls, target;
        std::string text;
    };
    // The sentence about runs needs both numbers above zero. No runs left (3, 0), no balls left
    // (0, 5) and values below zero all give "Match Completed". The singular keeps the plural
    // wording, as in "1 runs off 1 Balls".
    const std::vector<Case> cases{{6, 15, "Bot needs 15 runs off 6 Balls"},
                                  {1, 1, "Bot needs 1 runs off 1 Balls"},
                                  {3, 0, "Match Completed"},
                                  {0, 5, "Match Completed"},
                                  {-1, -4, "Match Completed"}};
    for (const Case& c : cases) {
        board.Initialize(c.balls, c.target, "Bot");
        EXPECT_EQ(chase(), c.text) << c.balls << "/" << c.target;
        EXPECT_TRUE(board.m_secondInningsTargetBG->activeSelf());
    }
    // The three completed rows come after the (1, 1) row and change the visible text, yet
    // targetText still returns the line from that row.
    EXPECT_EQ(board.targetText(), "Bot needs 1 runs off 1 Balls") << "the last line with runs still to get";
    // A ball with the chase line writes the cell, the total and the new line; Clear keeps the line.
    board.SetScoreBoard(4, 2, 9, 6, 4, "Ada", challengeInfo, match);
    EXPECT_EQ(cell(2), "4");
    EXPECT_EQ(total(), "9");
    // Mind the argument order: this SetScoreBoard overload takes runs before balls, here 6 and 4,
    // while Initialize takes balls before runs.
    EXPECT_EQ(chase(), "Ada needs 6 runs off 4 Balls");
    board.Clear();
    EXPECT_EQ(chase(), "Ada needs 6 runs off 4 Balls");
}

TEST_F(LiveScoreBoardTest, PlayersPicturesAndRolesFollowTheBatter) {
    struct Case {
        std::string batter, playerIcon, opponentIcon;
        std::string playerPicture, opponentPicture, playerJob, opponentJob;
    };
    // The batter's id is compared with the player's own id "me": a match gives the player the bat
    // and the opponent the ball, and any other id swaps them. The icon name "default" selects a
    // separate placeholder for each side, while other names get the "ProfilePics-" prefix.
    const std::vector<Case> cases{
        {"me", "default", "fox", "GamePlay-PlayerOneProfileIcon", "ProfilePics-fox", "Scoreboard-SPR_BatIcon",
         "Scoreboard-SPR_BallIcon"},
        {"bot", "owl", "default", "ProfilePics-owl", "GamePlay-PlayerTwoProfileIcon", "Scoreboard-SPR_BallIcon",
         "Scoreboard-SPR_BatIcon"},
    };
    for (const Case& c : cases) {
        // A ball is written first so that the empty cells checked at the end of the loop prove
        // that Initialize cleared them.
        board.SetScoreBoard(1, 1, 1, challengeInfo, match);
        board.Initialize("Ada", "Bot", "me", c.batter, true, c.playerIcon, c.opponentIcon);
        EXPECT_EQ(board.m_playerNameText->text(), "Ada");
        EXPECT_EQ(board.m_OpponentNameText->text(), "Bot");
        EXPECT_EQ(board.m_playerIcon->spriteName(), c.playerPicture);
        EXPECT_EQ(board.m_opponentIcon->spriteName(), c.opponentPicture);
        EXPECT_EQ(board.m_playercurrentInningsJob->spriteName(), c.playerJob);
        EXPECT_EQ(board.m_opponentCurrentInningsJob->spriteName(), c.opponentJob);
        EXPECT_EQ(cells(), std::vector<std::string>(6, "")) << "a new innings starts with empty cells";
    }
}

}  // namespace
