// The turn timer badge: slides in, counts the turn's seconds down on the engine clock with the
// fill shrinking in step, reports the expiry once, and stops at once when hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/FunctionTimer.h"
#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/v2/TurnTimerView.h"

namespace {

using namespace com::tarnwickgames;
using game::v2::TurnTimerView;

// Runs the badge on a real engine runtime stepped by hand, so time passes only when a test steps
// it.
class TurnTimerViewTest : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the timers go while the runtime still
    // exists and none is carried into the next test.
    ~TurnTimerViewTest() override { common::FunctionTimer::DestroyAll(); }

    // Advances in steps of 0.05 s. Adding 0.5 rounds to the nearest step count, so 0.3 s gives 6
    // steps even if the division lands just under 6.
    void seconds(float s) {
        for (int i = 0, n = static_cast<int>(s / 0.05f + 0.5f); i < n; ++i) runtime.step(0.05f);
    }
    std::string text() const { return badge.m_timerText->text(); }
    float fill() const { return badge.m_fillImage->fillAmount(); }
    float x() const { return badge.rectTransform().anchoredPosition().x; }

    // Declared first because the canvas and the badge below are built on the engine it provides.
    engine::Runtime runtime;
    engine::GameObject& canvas = common::shellui::canvasRoot("TestCanvas", nullptr, 0);
    TurnTimerView& badge = game::v2::buildTurnTimerView(canvas, "PlayerTurnTimer", {-250.f, -300.f}, {-500.f, -300.f});
    std::vector<bool> reports;
    TurnTimerView::Completion record = [this](bool turn) { reports.push_back(turn); };
};

TEST_F(TurnTimerViewTest, ThirtySecondTurnCountsDownToZeroAndReportsOnce) {
    runtime.step(0.016f);
    EXPECT_FLOAT_EQ(x(), -500.f) << "hidden where it woke";
    badge.Show(true, 30.f, record);
    EXPECT_EQ(text(), "30") << "the full time shows at once";
    EXPECT_FLOAT_EQ(fill(), 1.f);
    // The slide takes 0.25 s and the countdown starts when it ends, so about 0.05 s is counted
    // here.
    seconds(0.3f);
    EXPECT_FLOAT_EQ(x(), -250.f) << "slid into view";
    seconds(0.5f);  // half-way through the first second (keeps the checks off the second boundaries)
    EXPECT_EQ(text(), "30");
    // After each further second the number drops by one and the fill follows.
    for (int left = 29; left >= 1; --left) {
        seconds(1.f);
        ASSERT_EQ(text(), std::to_string(left));
        // The fill moves in whole-second steps with the number: about 1.55 s into the count it is
        // 29/30, not 28.45/30.
        ASSERT_NEAR(fill(), static_cast<float>(left) / 30.f, 1e-4f);
        ASSERT_TRUE(reports.empty());
    }
    seconds(1.f);
    EXPECT_EQ(text(), "0");
    EXPECT_NEAR(fill(), 0.f, 1e-4f);
    EXPECT_EQ(reports, (std::vector<bool>{true}));
    // Running on past zero must not report a second time.
    seconds(3.f);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FALSE(badge.isCounting());
}

TEST_F(TurnTimerViewTest, HidingStopsTheCountdownAtOnceAndNothingIsReported) {
    runtime.step(0.016f);
    badge.Show(true, 5.f, record);
    seconds(2.3f);
    ASSERT_TRUE(badge.isCounting());
    badge.Show(false, 0.f);
    EXPECT_FALSE(badge.isCounting());
    // Only about 3 s of the countdown were left, so a timer that survived the hiding would have
    // reported within these 8 s.
    seconds(8.f);
    EXPECT_TRUE(reports.empty());
    EXPECT_FLOAT_EQ(x(), -500.f) << "slid back out";
}

TEST_F(TurnTimerViewTest, ShowingAgainRestartsFromTheFullTime) {
    runtime.step(0.016f);
    badge.Show(true, 10.f, record);
    seconds(4.8f);  // 0.25 s slide, then 4.5 s counted
    EXPECT_EQ(text(), "6");
    badge.Show(true, 10.f, record);
    EXPECT_EQ(text(), "10");
    EXPECT_FLOAT_EQ(fill(), 1.f);
    // The first countdown had about 5.5 s left and would have expired in this span, while the
    // second has not yet counted its 10 s.
    seconds(9.f);
    EXPECT_TRUE(reports.empty()) << "the first countdown no longer runs";
    // 10.5 s have now passed since the second Show, enough for the 0.25 s slide and the full 10 s.
    seconds(1.5f);
    EXPECT_EQ(reports, (std::vector<bool>{true}));
}

TEST_F(TurnTimerViewTest, HidingBeforeTheSlideEndedStartsNoCountdown) {
    runtime.step(0.016f);
    badge.Show(true, 3.f, record);
    // One step covers 0.05 s of the 0.25 s slide, so the countdown is still waiting for the slide
    // to end and hiding must cancel that pending start.
    runtime.step(0.05f);
    badge.Show(false, 0.f);
    seconds(5.f);
    EXPECT_FALSE(badge.isCounting());
    EXPECT_TRUE(reports.empty());
    EXPECT_FLOAT_EQ(x(), -500.f);
}

TEST_F(TurnTimerViewTest, SwapSpritesExchangesFillAndTimeoutSprites) {
    TurnTimerView& other = game::v2::buildTurnTimerView(canvas, "OpponentTurnTimer", {250.f, 300.f}, {500.f, 300.f});
    badge.setFillImage(engine::Sprite{"Timer-SPR_BattingFill", nullptr, {}});
    badge.setTimeoutImage(engine::Sprite{"Timer-SPR_BattingPanel", nullptr, {}});
    other.setFillImage(engine::Sprite{"Timer-SPR_OpBowlingFill", nullptr, {}});
    // One side has no timeout sprite, which checks that the swap also moves an absent sprite and
    // does not leave the old one in place.
    other.setTimeoutImage(std::nullopt);
    TurnTimerView::SwapSprites(badge, other);
    EXPECT_EQ(badge.fillImage()->name, "Timer-SPR_OpBowlingFill");
    EXPECT_FALSE(badge.timeoutImage().has_value());
    EXPECT_EQ(other.fillImage()->name, "Timer-SPR_BattingFill");
    EXPECT_EQ(other.timeoutImage()->name, "Timer-SPR_BattingPanel");
}

}  // namespace
