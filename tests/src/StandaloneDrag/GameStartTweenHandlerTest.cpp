// Banner and hand slides on the engine's clock.

#include <gtest/gtest.h>

#include "StandaloneDrag/GameStartTweenHandler.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "log/Log.h"

using StandaloneDrag::GameStartTweenHandler;

namespace {

// Plays the opening and the innings break on a simulated clock and checks where the banner and the
// hand panel are at chosen moments. The fixture builds both panels under one canvas and hands
// them, with the title label, to the handler. Tests start a sequence, call until() to reach a time
// measured from the start field, then read the anchored positions and the number of completions.
// Sampling just before and just after an expected moment pins down the timing.
class GameStartTweenHandlerTest : public ::testing::Test {
protected:
    GameStartTweenHandlerTest() {
        canvas.addComponent<engine::Canvas>();
        banner.rectTransform()->setSizeDelta({720.f, 300.f});
        hand.rectTransform()->setSizeDelta({720.f, 360.f});
        // Anchored to the bottom edge with a height of 360, the panel lies just below the screen
        // at y = -180 and just inside it at 180.
        hand.rectTransform()->setAnchors({0.5f, 0.f}, {0.5f, 0.f});
        hand.rectTransform()->setAnchoredPosition({0.f, -180.f});
        handler.setPlayerVs(banner.rectTransform());
        handler.setHandCardsRect(hand.rectTransform());
        handler.setTitleText(&title.addComponent<engine::Text>());
    }

    // Runs frames of 0.05 s until `seconds` have passed since the call.
    void until(double seconds) {
        while (runtime.time().time() + 1e-6 < start + seconds) runtime.step(0.05f);
    }

    float bannerX() const { return banner.rectTransform()->anchoredPosition().x; }
    float handY() const { return hand.rectTransform()->anchoredPosition().y; }

    engine::Runtime runtime;
    engine::GameObject& canvas = engine::GameObject::create("Canvas");
    engine::GameObject& banner = canvas.addUiChild("PlayerVs");
    engine::GameObject& title = banner.addUiChild("Title");
    engine::GameObject& hand = canvas.addUiChild("HandCards");
    GameStartTweenHandler& handler = canvas.addComponent<GameStartTweenHandler>();
    // The clock time at which the sequence was called. It stays 0 for tests that begin at once and
    // must be set again by a test that steps first.
    double start = 0.0;
    int completions = 0;
};

TEST_F(GameStartTweenHandlerTest, TheOpeningWaitsHalfASecondThenSlidesBannerAwayAndHandUp) {
    handler.letsStart("Innings Start", [this] { ++completions; });
    EXPECT_EQ(title.getComponent<engine::Text>()->text(), "Innings Start");
    until(0.5);
    EXPECT_FLOAT_EQ(bannerX(), 0.f);
    until(0.7);
    // Strict bounds on both sides show that the banner is sliding and has not jumped to its end.
    EXPECT_GT(bannerX(), 0.f);
    EXPECT_LT(bannerX(), 1200.f);
    EXPECT_EQ(completions, 0);
    until(1.0);  // 0.5 s wait, 0.45 s slide, and the frame that starts the tweens
    EXPECT_FLOAT_EQ(bannerX(), 1200.f);
    EXPECT_FLOAT_EQ(handY(), 180.f);
    EXPECT_EQ(completions, 1);
}

TEST_F(GameStartTweenHandlerTest, EndValuesAreAbsoluteSoARepeatLandsInTheSamePlace) {
    handler.letsStart("Innings Start");  // no completion: the hand still slides
    // The opening needs about one second, so 1.1 lets the first run finish before the second
    // begins.
    until(1.1);
    handler.letsStart("Innings Start");
    until(2.2);
    // The second run starts with the banner already at 1200; a relative slide would have taken it
    // to 2400.
    EXPECT_FLOAT_EQ(bannerX(), 1200.f);
    EXPECT_FLOAT_EQ(handY(), 180.f);
}

TEST_F(GameStartTweenHandlerTest, TheBreakCompletesWithTheHandWhileTheBannerComesAndGoes) {
    // Both panels are placed where the opening leaves them, since the break starts from there.
    banner.rectTransform()->setAnchoredPosition({1200.f, 0.f});
    hand.rectTransform()->setAnchoredPosition({0.f, 180.f});
    runtime.step(0.05f);
    // The clock has already moved by one frame, so the times below must be counted from here.
    start = runtime.time().time();
    handler.doInningsDoneAnimation([this] { ++completions; }, "Innings Break");
    EXPECT_EQ(title.getComponent<engine::Text>()->text(), "Innings Break");
    until(0.4);
    EXPECT_EQ(completions, 0);
    until(0.5);  // the hand is gone 0.45 s after the call
    // The completion belongs to the hand alone: it has run while the banner is still on its way
    // in.
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(handY(), -180.f);
    EXPECT_LT(bannerX(), 1200.f);  // the banner is under way
    EXPECT_GT(bannerX(), 0.f);
    until(0.85);
    EXPECT_FLOAT_EQ(bannerX(), 0.f);  // in at 0.8 s
    until(2.25);
    EXPECT_FLOAT_EQ(bannerX(), 0.f);  // stays until 2.3 s
    until(2.85);
    EXPECT_FLOAT_EQ(bannerX(), 1200.f);  // out by 2.75 s
    // The banner's later slides in and out must not run the completion again.
    EXPECT_EQ(completions, 1);
}

TEST_F(GameStartTweenHandlerTest, DisablingTheHandlerDuringTheOpeningWaitStopsIt) {
    handler.letsStart("Innings Start", [this] { ++completions; });
    // 0.2 s is still inside the half-second wait, before any slide has begun.
    until(0.2);
    handler.setEnabled(false);
    // Well past the time at which the opening would have ended, so nothing is merely late.
    until(1.5);
    EXPECT_FLOAT_EQ(bannerX(), 0.f);
    EXPECT_EQ(completions, 0);
}

TEST_F(GameStartTweenHandlerTest, WithoutAHandPanelTheCompletionStillRunsAndTheGapIsLogged) {
    handler.setHandCardsRect(nullptr);
    logging::Capture capture;
    handler.doInningsDoneAnimation([this] { ++completions; }, "Innings Break");
    // No frame has run yet: with no hand to wait for, the completion is called inside the call
    // itself.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(capture.contains("no hand panel"));
}

TEST_F(GameStartTweenHandlerTest, ASlideAlongAnUnknownDirectionDoesNothing) {
    // The cast makes a direction that matches no case; neither the movement nor the completion may
    // happen.
    handler.slide(*banner.rectTransform(), 500.f, 0.f, static_cast<GameStartTweenHandler::SlideDirection>(7),
                  [this] { ++completions; });
    until(1.0);
    EXPECT_FLOAT_EQ(bannerX(), 0.f);
    EXPECT_EQ(completions, 0);
}

}  // namespace
