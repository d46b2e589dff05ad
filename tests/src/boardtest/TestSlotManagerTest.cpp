// The board test harness running its demonstration on the engine's clock: the slide-in, the deal,
// the turn markers, the timed drop sequence with the clash, the ball's cards leaving and the pop-up.

#include <gtest/gtest.h>

#include "boardtest/TestSlotManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

namespace {

// Runs the board harness on a bare engine runtime and samples it at chosen moments. A test calls a
// method of TestSlotManager, steps the clock with run, and then reads positions, parents and card
// lists. Moments are picked on both sides of an expected event, so a check that something has not
// happened yet is followed by one that it has. Times add up across the run calls within a test,
// which matters when a delay is changed.
constexpr float kFrame = 1.f / 60.f;

class TestSlotManagerTest : public ::testing::Test {
protected:
    TestSlotManagerTest() {
        board = &buildBoardTestHarness();
        manager = board->getComponent<TestSlotManager>();
        // One step is taken before any test body, so elapsed times in the tests count from after
        // this first frame.
        runtime.step(kFrame);
    }
    void run(float seconds) {
        for (float t = 0.f; t < seconds; t += kFrame) runtime.step(kFrame);
    }
    engine::Vec2 at(engine::GameObject* object) { return object->rectTransform()->anchoredPosition(); }

    engine::Runtime runtime;
    engine::GameObject* board = nullptr;
    TestSlotManager* manager = nullptr;
};

TEST_F(TestSlotManagerTest, WakesWithSixCardsAndSlidesUpOnceInHalfASecond) {
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->cards.size(), 6U);
    EXPECT_EQ(manager->cards.back()->Name, "card6");
    run(0.25f);
    EXPECT_LT(at(board).y, 0.f);
    run(0.35f);
    EXPECT_NEAR(at(board).y, 0.f, 0.01f);
    // A further second at rest shows that the slide does not start again.
    run(1.f);
    EXPECT_NEAR(at(board).y, 0.f, 0.01f);
}

TEST_F(TestSlotManagerTest, DealsThreeCardsIntoTheSlotsOneEveryFifteenHundredths) {
    manager->DealCards();
    // At 0.05 seconds the first card is dealt and the second, due 0.15 seconds later, is not. By
    // 0.65 seconds all three are dealt and have settled at x = 0 in their slots.
    run(0.05f);
    EXPECT_EQ(manager->handCards.size(), 1U);
    run(0.6f);
    ASSERT_EQ(manager->handCards.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(manager->handCards[i]->parent(), &manager->slots[i]->gameObject());
        EXPECT_EQ(manager->handCards[i]->name(), "card" + std::to_string(i + 1));
        EXPECT_NEAR(at(manager->handCards[i]).x, 0.f, 0.01f);
    }
    manager->DrawCards();
    // No step comes between the call and this check, so DrawCards has to add its three cards
    // immediately.
    EXPECT_EQ(manager->handCards.size(), 6U);
}

TEST_F(TestSlotManagerTest, TurnMarkersSlideToTheirPositions) {
    manager->ShowTurn(true);
    run(0.6f);
    EXPECT_NEAR(manager->playerTurn->anchoredPosition().x, TestSlotManager::kPlayerTurnShown, 0.01f);
    EXPECT_NEAR(manager->oppoTurn->anchoredPosition().x, TestSlotManager::kOppoTurnHidden, 0.01f);
    manager->ShowTurn(false);
    run(0.6f);
    EXPECT_NEAR(manager->playerTurn->anchoredPosition().x, TestSlotManager::kPlayerTurnHidden, 0.01f);
    EXPECT_NEAR(manager->oppoTurn->anchoredPosition().x, TestSlotManager::kOppoTurnShown, 0.01f);
}

TEST_F(TestSlotManagerTest, TheDropSequencePlacesTheOpponentAfterOneAndAHalfSecondsAndClashesASecondLater) {
    manager->DealCards();
    run(0.6f);
    manager->PlayCard(0);
    run(0.3f);
    engine::GameObject* played = manager->playedCard;
    ASSERT_NE(played, nullptr);
    manager->DropSequence();
    run(1.4f);
    EXPECT_EQ(manager->opponentCard, nullptr);
    run(0.2f);
    ASSERT_NE(manager->opponentCard, nullptr);
    run(0.8f);  // shaken, then moved into the opponent's container
    EXPECT_EQ(manager->opponentCard->parent(), &manager->opponentContainer->gameObject());
    // Taken about 2.4 seconds into the sequence, just before the clash due at 2.5. The next 0.3
    // seconds carry the clock past it, so the difference in height is the jump itself.
    const engine::Vec2 before = at(played);
    run(0.3f);
    // The player's card has jumped to where the opponent's card stood.
    EXPECT_GT(at(played).y, before.y + 100.f);

    manager->BallOut();
    run(0.6f);
    EXPECT_EQ(manager->pool.size(), 2U);
    EXPECT_FALSE(manager->pool.front()->activeSelf());
}

TEST_F(TestSlotManagerTest, TheInningsPopupGrowsForASecondAndHidesFiveSecondsLater) {
    manager->ShowInningsPopup();
    engine::GameObject& popup = manager->inningsPoopup->gameObject();
    EXPECT_TRUE(popup.activeSelf());
    run(1.1f);
    EXPECT_NEAR(popup.transform().localScale().x, 1.1f, 0.001f);
    // The clock now stands at 4.6 seconds and the next run takes it to 5.2. The five seconds
    // therefore count from the call that shows the pop-up; counted from the end of the growth,
    // hiding would fall near 6.
    run(3.5f);
    EXPECT_TRUE(popup.activeSelf());
    run(0.6f);
    EXPECT_FALSE(popup.activeSelf());
}

}  // namespace
