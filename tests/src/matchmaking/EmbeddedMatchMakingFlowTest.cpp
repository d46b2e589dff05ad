// The whole matchmaking flow against the embedded backend: the request, a bot opponent, the
// automatic toss and job choice, the job push with the first hand, and the game scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MatchMakingFlowFixture.h"
#include "backend/Request.h"
#include "engine/Preferences.h"

namespace {

using namespace com::tarnwickgames;

class EmbeddedMatchMakingFlowTest : public testsupport::MatchMakingFlowFixture {
protected:
    EmbeddedMatchMakingFlowTest() : MatchMakingFlowFixture(false) {
        call(backend::Request::registration("ada@example.com", "s3cret-pass", "Ada").with("gamecode", "Cricket").markDurable());
        const auto answer =
            call(backend::Request::authentication("ada@example.com", "s3cret-pass").with("gamecode", "Cricket").markDurable());
        me = answer.userId().value_or("");
        signInAs(me, "Ada");
        openMainMenu();
    }
    // Steps the engine until `done` holds, at most `seconds`.
    template <class F>
    bool runUntil(F done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) runtime.step(1.f / 60.f);
        return done();
    }
    std::string me;
};

TEST_F(EmbeddedMatchMakingFlowTest, APlainRequestEndsInTheGameSceneWithChallengeAndMatchFilled) {
    ASSERT_FALSE(me.empty());
    requestMatch();
    ASSERT_TRUE(runUntil([&] { return !challenge()->challengeId.empty(); }, 6)) << "a bot is found within 4 s";
    EXPECT_EQ(challenge()->playerId, me);
    EXPECT_FALSE(challenge()->opponentId.empty());
    EXPECT_FALSE(challenge()->opponentName.empty());
    EXPECT_GT(challenge()->timeInterval, 0.f);
    EXPECT_TRUE(active(tossView().m_mainPanel.get()));

    // No clicks: the toss is called at 7 s, the job chosen by the countdown or the bot, then the hand-off.
    ASSERT_TRUE(runUntil([&] { return gamePlayLoaded(); }, 30));
    const auto inning = matchInfo()->GetCurrentInning();
    ASSERT_NE(inning, nullptr);
    const std::vector<std::string> seats{me, challenge()->opponentId};
    EXPECT_NE(std::find(seats.begin(), seats.end(), inning->BatterId), seats.end());
    EXPECT_NE(std::find(seats.begin(), seats.end(), inning->BowlerId), seats.end());
    EXPECT_NE(inning->BatterId, inning->BowlerId);
    EXPECT_EQ(inning->Inning, 1);
    EXPECT_FALSE(inning->HandCards.empty()) << "the first hand comes from the player's deck";
    EXPECT_NE(std::find(inning->HandCards.begin(), inning->HandCards.end(), matchInfo()->initialHintCard()),
              inning->HandCards.end())
        << "the opening hint names a card of the hand";
    EXPECT_FALSE(active(matchMakingView().m_mainPanel.get()));
    EXPECT_FALSE(active(batBowlView().m_mainPanel.get()));
}

TEST_F(EmbeddedMatchMakingFlowTest, AClickedTossAndJobReachTheGameScene) {
    requestMatch();
    ASSERT_TRUE(runUntil([&] { return active(tossView().m_mainPanel.get()); }, 6));
    press("HeadsButton");
    // Whoever won, the player either chooses or waits for the bot; a winner bats.
    ASSERT_TRUE(runUntil([&] { return active(batBowlView().m_mainPanel.get()) || gamePlayLoaded(); }, 6));
    if (active(&batBowlView().m_batBtn->gameObject())) press("BatButton");
    ASSERT_TRUE(runUntil([&] { return gamePlayLoaded(); }, 20));
    const auto inning = matchInfo()->GetCurrentInning();
    ASSERT_NE(inning, nullptr);
    if (runtime.preferences().getInt("isWinner") == 1) {
        EXPECT_EQ(inning->BatterId, me);
    }
}

}  // namespace
