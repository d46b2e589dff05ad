// The coin shower and the Bezier flight on the engine's clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "StandaloneDrag/AnimateCoins.h"
#include "StandaloneDrag/BezierAnimation.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "log/Log.h"

using StandaloneDrag::AnimateCoins;
using StandaloneDrag::BezierAnimation;

namespace {

// Runs coin flights frame by frame and checks when copies appear, where they are and when they
// vanish. AnimateCoins spawns copies of a template under a named parent, and a BezierAnimation on
// each copy carries it from start to target. The fixture's until() steps the clock by this frame
// length and logs the birth and death of each copy it sees under the shower. Host, copies and
// movers are destroyed along the way, so the tests watch them through weak handles.
constexpr float dt = 0.05f;

class AnimateCoinsTest : public ::testing::Test {
protected:
    AnimateCoinsTest() {
        start.transform().setPosition({100.f, 200.f, 0.f});
        end.transform().setPosition({500.f, 1000.f, 0.f});
        coin.addComponent<BezierAnimation>();
        coin.addComponent<engine::Text>();
        // The coin is only a template; the objects that fly are the copies made from it.
        coin.setActive(false);
    }

    // Steps until `seconds` after the call, noting when each copy appeared and disappeared. Copies are
    // tracked by weak handle, not address: a freed copy's address is often reused by the next one.
    void until(double seconds) {
        // The small slack absorbs rounding in the summed frame times. Without it a sum just short
        // of the target would run one frame too many.
        while (runtime.time().time() + 1e-6 < t0 + seconds) {
            runtime.step(dt);
            const double at = runtime.time().time() - t0;
            for (std::size_t i = 0; i < shower.childCount(); ++i) {
                engine::GameObject* c = &shower.child(i);
                bool known = false;
                for (auto& copy : copies) known = known || copy.object == c;
                // The copy is recorded with the time of this frame, so a birth can read up to one
                // frame late.
                if (!known) copies.push_back({engine::Ref<engine::GameObject>(c), at, std::nullopt});
            }
            for (auto& copy : copies) {
                if (copy.died) continue;
                bool alive = false;
                for (std::size_t i = 0; i < shower.childCount(); ++i) alive = alive || copy.object == &shower.child(i);
                // A copy counts as dead in the first frame in which it is no longer a child of the
                // shower.
                if (!alive) copy.died = at;
            }
        }
    }

    // Both times are in seconds after t0 and are exact only to one frame; died stays empty while
    // the copy is still there.
    struct Copy {
        engine::Ref<engine::GameObject> object;
        double born = 0.0;
        std::optional<double> died;
    };

    engine::Runtime runtime;
    engine::GameObject& start = engine::GameObject::create("Start");
    engine::GameObject& end = engine::GameObject::create("End");
    engine::GameObject& shower = engine::GameObject::create("CoinShower");
    engine::GameObject& coin = engine::GameObject::create("Coin");
    engine::GameObject& host = engine::GameObject::create("Host");
    AnimateCoins& animator = host.addComponent<AnimateCoins>();
    std::vector<Copy> copies;
    double t0 = 0.0;
};

TEST_F(AnimateCoinsTest, EightCoinsLeaveTwoTenthsApartAndTheHostGoesAt16Seconds) {
    // The handle must be taken now: once the host is destroyed, the plain references to it and to
    // the animator dangle.
    engine::Ref<engine::GameObject> hostRef(&host);
    animator.startSwapAnimation(start, end, 8, coin, "CoinShower", 250);
    EXPECT_EQ(shower.childCount(), 1u);  // the first copy leaves at once
    // The host goes at 8 x 0.2 = 1.6 s, so the checks sit one frame either side, at 1.55 and 1.65.
    until(1.55);
    EXPECT_TRUE(hostRef);
    until(1.65);
    EXPECT_FALSE(hostRef);
    // The last copy leaves at 7 x 0.2 = 1.4 s and flies for about 0.5 s, so it is still in the air
    // after the host has gone and has landed well before 2.2.
    until(2.2);

    std::vector<double> births, deaths;
    for (auto& copy : copies) {
        births.push_back(copy.born);
        if (copy.died) deaths.push_back(*copy.died);
    }
    std::sort(births.begin(), births.end());
    std::sort(deaths.begin(), deaths.end());
    ASSERT_EQ(births.size(), 8u);
    EXPECT_NEAR(births[0], dt, 1e-3);  // made during the call, first seen after one frame
    // Copy i leaves at 0.2 x i, for example the eighth (i = 7) at 1.4 s.
    for (std::size_t i = 1; i < births.size(); ++i) EXPECT_NEAR(births[i], 0.2 * static_cast<double>(i), 1e-3);
    ASSERT_EQ(deaths.size(), 8u);
    // Each flight takes about 0.5 s; the last copy arrives about 1.9 s after the call.
    EXPECT_NEAR(deaths.back(), 1.95, 0.051);
    EXPECT_EQ(shower.childCount(), 0u);
}

TEST_F(AnimateCoinsTest, ACountOfZeroSpawnsNothingAndRemovesTheHostAtOnce) {
    engine::Ref<engine::GameObject> hostRef(&host);
    animator.startSwapAnimation(start, end, 0, coin, "CoinShower", 0);
    // The removal shows only after a frame has run, so one step is needed even with nothing to
    // spawn.
    runtime.step(dt);
    EXPECT_FALSE(hostRef);
    EXPECT_EQ(shower.childCount(), 0u);
}

TEST_F(AnimateCoinsTest, AFlightIsAnEasedLineFromStartToTargetThatFollowsAMovingTarget) {
    animator.startSwapAnimation(start, end, 1, coin, "CoinShower", 0);
    ASSERT_EQ(shower.childCount(), 1u);
    engine::GameObject& copy = shower.child(0);
    auto& flight = *copy.getComponent<BezierAnimation>();
    EXPECT_EQ(copy.transform().localScale(), (engine::Vec3{1.f, 1.f, 1.f}));
    // With p0 = p1 = start and p2 = target = end the curve is start + (end - start)(3t^2 - 2t^3).
    const auto half = flight.getPointAtTime(0.5f);
    // The result may be empty, so it is checked before it is dereferenced.
    ASSERT_TRUE(half);
    // At t = 0.5 the easing gives 3 x 0.25 - 2 x 0.125 = 0.5, so x is 100 + 400 x 0.5 = 300.
    EXPECT_FLOAT_EQ(half->x, 300.f);
    // At t = 0.25 the easing gives 0.1875 - 0.03125 = 0.15625, so y is 200 + 800 x 0.15625 = 325.
    EXPECT_FLOAT_EQ(flight.getPointAtTime(0.25f)->y, 200.f + 800.f * (3.f * 0.0625f - 2.f * 0.015625f));

    runtime.step(dt);
    runtime.step(dt);
    end.transform().setPosition({700.f, 1000.f, 0.f});  // the target moves mid-flight
    runtime.step(dt);
    // The progress is read from the flight itself, so the check does not depend on how frames map
    // to t.
    const float at = flight.t;
    const float s = 3.f * at * at - 2.f * at * at * at;
    // The start stays at x = 100 and the target is now 700, hence 600 as the distance; the old
    // target would give 400.
    EXPECT_NEAR(copy.transform().position().x, 100.f + 600.f * s, 0.01f);
}

TEST_F(AnimateCoinsTest, DoAnimTxtShowsThePointsInTheMoversOwnLabel) {
    engine::GameObject& mover = engine::GameObject::create("Xp");
    mover.addComponent<engine::Text>();
    auto& flight = mover.addComponent<BezierAnimation>();
    engine::Ref<engine::GameObject> ref(&mover);
    // This moves the object itself and no copy, so arrival destroys the mover and only the weak
    // handle may be used afterwards.
    flight.doAnimTxt(start, end, 25);
    EXPECT_EQ(mover.getComponent<engine::Text>()->text(), "25");
    EXPECT_FLOAT_EQ(flight.mfRate, 2.f);
    // Twelve frames make 0.6 s, a little more than a flight of about 0.5 s.
    for (int i = 0; i < 12; ++i) runtime.step(dt);
    EXPECT_FALSE(ref);  // arrived and removed
}

TEST_F(AnimateCoinsTest, AMissingParentOrFlightIsLoggedAndTheShowerStillEnds) {
    engine::GameObject& plain = engine::GameObject::create("Plain");
    engine::Ref<engine::GameObject> hostRef(&host);
    logging::Capture capture;
    // Both faults are in one call: no object is named "Nowhere", and the template carries no
    // BezierAnimation.
    animator.startSwapAnimation(start, end, 2, plain, "Nowhere", 0);
    EXPECT_TRUE(capture.contains("no object named 'Nowhere'", logging::Level::Warning));
    EXPECT_TRUE(capture.contains("has no flight"));
    // Two coins at 0.2 s each end the shower after 0.4 s, and ten frames give 0.5 s.
    for (int i = 0; i < 10; ++i) runtime.step(dt);
    EXPECT_FALSE(hostRef);
}

}  // namespace
