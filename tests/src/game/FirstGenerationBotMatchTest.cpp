// A whole first-generation match against the embedded backend's bot, played through the board's cards.
#include <gtest/gtest.h>

#include "FirstGenerationScene.h"
#include "engine/Input.h"
#include "gamemodels/IMatchCompletedInfo.h"
#include "hosting/Host.h"
#include "localbackend/LocalBackend.h"
#include "main/MainSignals.h"

namespace {

using namespace com::tarnwickgames;

// Adds to the scene what a match against the bot needs: opening it, finding and clicking cards,
// and reading the backend's own record to compare with the client's.
class FirstGenerationBotMatchTest : public testsupport::FirstGenerationScene<testsupport::BotMatchFixture> {
protected:
    // The steps depend on each other: pairing creates the challenge, its id is needed to ask for
    // the hand, and the hand is needed to open the screen.
    void openAgainstBot() {
        pairWithBot(0.1f, false);
        const auto record = call(backend::Request::event("GetPlayerInfo")).scriptData();
        ASSERT_TRUE(get<gamemodels::IPlayer>()->fill(record.view()).ok());
        auto challenge = get<matchmaking::IChallenge>();
        challengeId = challenge->challengeId;
        const auto hand = call(backend::Request::event("GetHandCards").with("challengeid", challengeId)).scriptData();
        // A hand reply without one of the lists opens the screen with that list empty.
        openScreen(challengeId, me, challenge->opponentId, hand.getStringList("handCards").value_or(std::vector<std::string>{}),
                   hand.getStringList("nextCard").value_or(std::vector<std::string>{}), batter, bowler, 15.f, true);
        // The innings break raises it with the empty text.
        boards = get<main::ShowScoreBoardSignal>()->scoped([this](const std::string& t) {
            // Empty texts are dropped so that a non-empty scoreBoards can serve as the sign that
            // the match has ended.
            if (!t.empty()) scoreBoards.push_back(t);
        });
    }

    // A card the player can pick up from the hand, or none.
    game::GamePlayCardView* playable() const {
        // A card on the board is not enough: it must be visible through all its parents and accept
        // clicks, or a tap on it would do nothing.
        for (int slot = 0; slot < 3; ++slot) {
            game::GamePlayCardView* card = inSlot(slot);
            if (card && card->gameObject().activeInHierarchy() && card->canvasGroup->blocksRaycasts()) return card;
        }
        return nullptr;
    }

    // Two clicks on the card's place.
    void doubleClick(const game::GamePlayCardView& card) {
        // The taps go through the runtime's input at the card's centre, as a player's would, with
        // a 0.05 s frame after each so that they count as two clicks.
        const engine::Rect r = card.gameObject().rectTransform()->worldRect();
        for (int i = 0; i < 2; ++i) {
            runtime.input().tap(r.x + r.width / 2.f, r.y + r.height / 2.f);
            runtime.step(0.05f);
        }
    }

    nlohmann::json backendMatch() {
        // Returned by value, so the result is a snapshot; call again after stepping to see newer
        // state.
        return runtime.service<hosting::Host>().localBackend()->state()["challenges"][challengeId]["match"];
    }

    std::string challengeId;
    std::vector<std::string> scoreBoards;
    ioc::ScopedListener boards;
};

TEST_F(FirstGenerationBotMatchTest, AWholeMatchIsPlayedThroughTheCardsAndEndsWithTheBackendsResult) {
    openAgainstBot();
    ASSERT_NE(mediator, nullptr);
    auto record = get<gamemodels::IMatchData>();
    int plays = 0;
    bool sawSecondInnings = false;
    // The limit of 4000 frames, 400 s of game time, makes a stalled match fail at the check below
    // instead of running for ever.
    for (int frame = 0; frame < 4000 && scoreBoards.empty(); ++frame) {
        runtime.step(0.1f);
        // Sampled every frame and kept once true, so it does not matter what the flag says at the
        // end.
        sawSecondInnings = sawSecondInnings || mediator->isSecondInnings;
        // Plays only while the match is on, it is the player's turn and no card lies in the drop
        // container; otherwise one turn could get two cards.
        if (record->IsChallengeDone() || board->turn->text() != "YOUR TURN" || board->playerDropContainer->childCount() > 0)
            continue;
        if (game::GamePlayCardView* card = playable()) {
            doubleClick(*card);
            ++plays;
        }
    }
    ASSERT_FALSE(scoreBoards.empty()) << "the match did not end";
    EXPECT_TRUE(sawSecondInnings);
    EXPECT_GE(plays, 2);
    EXPECT_EQ(record->AutoCardDeployCount(), 0) << "every play was the player's own";

    const nlohmann::json match = backendMatch();
    ASSERT_EQ(match["innings"].size(), 2u);
    // The client's totals are held against the backend's, innings by innings, so neither side is
    // trusted alone.
    EXPECT_EQ(record->Innings().firstTotalRuns, match["innings"][0]["total"].get<int>());
    EXPECT_EQ(record->Innings().secondTotalRuns, match["innings"][1]["total"].get<int>());
    EXPECT_EQ(board->scoreText->text(), std::to_string(match["innings"][1]["total"].get<int>()));
    const std::string outcome = match["result"][me].get<std::string>();
    // The same outcome has three spellings: the backend's "lost" is "Loss" in the signal and "YOU
    // LOST" in the mediator.
    const std::string expected = outcome == "won" ? "Won" : outcome == "lost" ? "Loss" : "Drawn";
    // Comparing the whole vector also proves that the result was announced exactly once.
    EXPECT_EQ(scoreBoards, std::vector<std::string>{expected}) << outcome;
    EXPECT_EQ(mediator->matchResult, outcome == "won" ? "YOU WON" : outcome == "lost" ? "YOU LOST" : "MATCH DRAW");
    EXPECT_FALSE(board->MRLostWonText->text().empty());
    EXPECT_GT(get<gamemodels::IMatchCompletedInfo>()->Gold(), 0);
    EXPECT_TRUE(record->IsChallengeDone());
}

TEST_F(FirstGenerationBotMatchTest, AnIdlePlayerIsPlayedForTwiceAndThenTheMatchIsGivenUp) {
    openAgainstBot();
    auto record = get<gamemodels::IMatchData>();
    // No card is touched here; time alone moves the match on, for at most 300 s.
    for (int frame = 0; frame < 3000 && scoreBoards.empty(); ++frame) runtime.step(0.1f);
    ASSERT_FALSE(scoreBoards.empty()) << "the match did not end";
    EXPECT_EQ(record->AutoCardDeployCount(), 2);
    EXPECT_EQ(scoreBoards, std::vector<std::string>{"Loss"});
    EXPECT_EQ(backendMatch()["result"][me], "lost");
    // The give-up reaches the backend as a turn count of -2. The two automatic plays before it are
    // what make the panel speak of inactivity rather than a disconnection.
    EXPECT_EQ(runtime.service<hosting::Host>().localBackend()->state()["challenges"][challengeId]["turnCount"], -2);
    EXPECT_EQ(board->MRLostWonText->text(), "You were inactive, Opponent Won");
}

}  // namespace
