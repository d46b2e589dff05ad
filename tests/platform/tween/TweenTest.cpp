// Tweens on the runtime's clock: timing, start values, callbacks, kill, destroyed targets.

#include <gtest/gtest.h>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"

using namespace engine;

namespace {

// Steps a runtime by hand with fixed frame lengths, so the frame and the second at which an effect
// must appear can be computed in advance. Tests start tweens on the fixture's banner or on objects
// of their own, advance frames, and read positions, scales, alpha, handles or the manager's active
// count. Callbacks write to locals captured by reference, and stepsUntil polls such a flag between
// frames.
class TweenTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so the runtime already exists when the initialiser
    // below creates the banner.
    Runtime runtime;
    GameObject& banner = GameObject::createUi("Banner");
    RectTransform& rect = *banner.rectTransform();
    // Steps until the flag is set; returns the frame count it took.
    int stepsUntil(const bool& flag, float dt, int limit = 1000) {
        // Steps before it looks, so a flag that is already set still costs one frame and gives 1.
        // A flag not set within the limit gives -1.
        for (int i = 1; i <= limit; ++i) {
            runtime.step(dt);
            if (flag) return i;
        }
        return -1;
    }
};

TEST_F(TweenTest, ASlideEndsOnItsDurationAtTheAbsoluteEndValue) {
    rect.setAnchoredPosition({0.f, 50.f});
    bool started = false, done = false;
    int completions = 0;
    tween::anchorPosX(rect, 1200.f, 0.45f).onStart([&] { started = true; }).onComplete([&] {
        done = true;
        ++completions;
    });
    runtime.step(0.05f);
    EXPECT_TRUE(started);
    EXPECT_GT(rect.anchoredPosition().x, 0.f);
    EXPECT_EQ(stepsUntil(done, 0.05f), 8);  // nine frames of 0.05 in all
    EXPECT_EQ(rect.anchoredPosition(), (Vec2{1200.f, 50.f}));
    runtime.run(5, 0.05f);
    EXPECT_EQ(completions, 1);
    // Again from where it is: the end value is absolute.
    done = false;
    tween::anchorPosX(rect, 1200.f, 0.45f).onComplete([&] { done = true; });
    stepsUntil(done, 0.05f);
    EXPECT_EQ(rect.anchoredPosition().x, 1200.f);
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartWhenTheDelayIsOver) {
    rect.setAnchoredPosition({1200.f, 0.f});
    bool done = false;
    tween::anchorPosX(rect, 0.f, 0.45f).setDelay(0.35f).setEase(tween::Ease::Linear).onComplete([&] { done = true; });
    runtime.run(6, 0.05f);  // 0.30 s: still waiting
    EXPECT_EQ(rect.anchoredPosition().x, 1200.f);
    // The delay is still running, so this must become the start value. A tween that had stored
    // 1200 at creation would stand near 1067 at the check below, not near 533.
    rect.setAnchoredPosition({600.f, 0.f});  // moved meanwhile
    runtime.run(2, 0.05f);                   // 0.40 s: 0.05 into the slide
    EXPECT_NEAR(rect.anchoredPosition().x, 600.f * (1.f - 0.05f / 0.45f), 1e-2f);
    EXPECT_EQ(stepsUntil(done, 0.05f), 8);   // 0.80 s
}

TEST_F(TweenTest, TheInningsBreakChainRunsOnTime) {
    GameObject& hand = GameObject::createUi("Hand");
    hand.rectTransform()->setSizeDelta({720.f, 300.f});
    rect.setAnchoredPosition({1200.f, 0.f});
    double handDone = -1, bannerIn = -1, bannerOut = -1;
    // The second slide starts inside the first one's completion, so its delay counts from 0.80:
    // 0.80 + 1.5 + 0.45 = 2.75. The tolerance is far below one 0.05 frame, so a completion one
    // frame late fails.
    tween::anchorPosX(rect, 0.f, 0.45f).setDelay(0.35f).onComplete([&] {
        bannerIn = runtime.time().time();
        tween::anchorPosX(rect, 1200.f, 0.45f).setDelay(1.5f).onComplete([&] { bannerOut = runtime.time().time(); });
    });
    tween::anchorPosY(*hand.rectTransform(), -150.f, 0.45f).onComplete([&] { handDone = runtime.time().time(); });
    runtime.run(80, 0.05f);
    EXPECT_NEAR(handDone, 0.45, 1e-4);
    EXPECT_NEAR(bannerIn, 0.80, 1e-4);
    EXPECT_NEAR(bannerOut, 2.75, 1e-4);
    EXPECT_EQ(rect.anchoredPosition().x, 1200.f);
    EXPECT_EQ(hand.rectTransform()->anchoredPosition().y, -150.f);
}

TEST_F(TweenTest, APunchSwingsAndSettlesOnTheStartScale) {
    bool done = false;
    float widest = 1.f, narrowest = 1.f;
    // The extremes are gathered on each update because nothing of the swing is left to measure at
    // the end.
    tween::punchScale(banner, {0.2f, 0.2f, 0.f}, 0.5f).onUpdate([&] {
        widest = std::max(widest, banner.transform().localScale().x);
        narrowest = std::min(narrowest, banner.transform().localScale().x);
    }).onComplete([&] { done = true; });
    stepsUntil(done, 0.01f);
    EXPECT_GT(widest, 1.1f);
    EXPECT_LT(narrowest, 0.95f);
    EXPECT_EQ(banner.transform().localScale(), (Vec3{1.f, 1.f, 1.f}));
}

TEST_F(TweenTest, MovesScalesAndFades) {
    auto& group = banner.addComponent<CanvasGroup>();
    GameObject& coin = GameObject::create("Coin");
    bool done = false;
    tween::move(coin, {100.f, 200.f, 0.f}, 0.5f);
    tween::scale(coin, 2.f, 0.5f);
    // Only this tween reports completion, but all three start together and last 0.5 s, so the
    // frame that ends it must end the others too.
    tween::fade(group, 0.f, 0.5f).onComplete([&] { done = true; });
    stepsUntil(done, 0.1f);
    EXPECT_EQ(coin.transform().position(), (Vec3{100.f, 200.f, 0.f}));
    EXPECT_EQ(coin.transform().localScale(), (Vec3{2.f, 2.f, 2.f}));
    EXPECT_EQ(group.alpha(), 0.f);
}

TEST_F(TweenTest, KillStopsWithoutCompletionUnlessAskedToComplete) {
    bool completed = false;
    auto t = tween::anchorPosX(rect, 500.f, 1.f).onComplete([&] { completed = true; });
    runtime.step(0.1f);
    t.kill();
    // Read after the kill. The 20 frames that follow last 2 s, twice the duration, so a tween
    // still running would move x and complete.
    const float where = rect.anchoredPosition().x;
    runtime.run(20, 0.1f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(rect.anchoredPosition().x, where);

    auto u = tween::anchorPosX(rect, 800.f, 1.f).onComplete([&] { completed = true; });
    runtime.step(0.1f);
    // Passing true jumps to the end value and runs onComplete inside the call; no frame is stepped
    // before the checks.
    u.kill(true);
    EXPECT_TRUE(completed);
    EXPECT_EQ(rect.anchoredPosition().x, 800.f);
    EXPECT_EQ(tween::TweenManager::current().activeCount(), 0u);
}

TEST_F(TweenTest, KillAllOnATarget) {
    tween::anchorPosX(rect, 500.f, 1.f);
    tween::scale(banner, 2.f, 1.f);
    GameObject& other = GameObject::create("Other");
    tween::scale(other, 2.f, 1.f);
    // The slide targets the banner's RectTransform and the scale its GameObject, yet both count as
    // the banner's. The tween on the other object survives.
    EXPECT_EQ(tween::killAll(banner), 2);
    EXPECT_EQ(tween::TweenManager::current().activeCount(), 1u);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsSafely) {
    bool completed = false;
    auto t = tween::anchorPos(rect, {300.f, 300.f}, 1.f).onComplete([&] { completed = true; });
    // The last argument ties the call to the banner, so destroying the banner must cancel it too.
    auto call = tween::delayedCall(0.5f, [&] { completed = true; }, &banner);
    runtime.step(0.1f);
    banner.destroy();
    runtime.run(20, 0.1f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(call.isActive());
}

TEST_F(TweenTest, LoopsAndUnscaledTime) {
    runtime.time().setTimeScale(0.f);
    bool done = false;
    // Yoyo plays the second loop backwards: 0.5 s out to 100, then 0.5 s back to 0. Frames of 0.1
    // put the turn at frame five and the completion at frame ten, although the time scale is 0.
    tween::anchorPosX(rect, 100.f, 0.5f).setEase(tween::Ease::Linear).setLoops(2, tween::LoopType::Yoyo)
        .setIgnoreTimeScale().onComplete([&] { done = true; });
    runtime.run(5, 0.1f);
    EXPECT_NEAR(rect.anchoredPosition().x, 100.f, 1e-3f);
    EXPECT_EQ(stepsUntil(done, 0.1f), 5);
    EXPECT_NEAR(rect.anchoredPosition().x, 0.f, 1e-3f);
    // A scaled tween does not move while time is stopped.
    tween::anchorPosX(rect, 100.f, 0.5f);
    runtime.run(10, 0.1f);
    EXPECT_EQ(rect.anchoredPosition().x, 0.f);
}

TEST_F(TweenTest, ADelayedCallRunsAfterItsTime) {
    double at = -1;
    tween::delayedCall(0.5f, [&] { at = runtime.time().time(); });
    runtime.run(10, 0.1f);
    EXPECT_NEAR(at, 0.5, 1e-4);
}

}  // namespace
