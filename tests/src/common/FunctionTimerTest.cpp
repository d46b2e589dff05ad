#include "common/FunctionTimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "ShellFixture.h"
#include "common/FunctionUpdater.h"

namespace {

using com::tarnwickgames::common::FunctionTimer;
using com::tarnwickgames::common::FunctionUpdater;

class FunctionTimerTest : public shelltest::ShellFixture {};

// What a countdown reported, frame by frame.
struct Trace {
    std::vector<int> seconds;
    int updates = 0;
    int completedAtFrame = -1;
};

struct CountdownCase {
    float duration;
    float dt;
    std::vector<int> seconds;  // per-second reports in order
    int completionFrame;       // 1-based frame of the completion
};

TEST_F(FunctionTimerTest, PerSecondReportsAndCompletionFollowTheFrameClock) {
    const std::vector<CountdownCase> cases = {
        {5.f, 0.25f, {4, 3, 2, 1}, 20},  // reaches exactly 0: no report 0, only completion
        {5.f, 0.375f, {4, 3, 2, 1, 0}, 14},  // drops below 0: report 0, then completion
        {1.f, 0.375f, {0}, 3},
        {2.f, 0.5f, {1}, 4},
        {5.f, 1.f, {3, 2, 1, 0}, 5},  // a whole-second frame lands on each threshold
        {3.f, 1.5f, {2, 0}, 2},       // a frame longer than a second lowers the threshold by one only
        {4.f, 2.5f, {2, 0}, 2},       // overshooting by more than a second still reports 0, never -1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("duration " + std::to_string(c.duration) + " dt " + std::to_string(c.dt));
        Trace trace;
        int frame = 0;
        auto handle = FunctionTimer::Create(
            c.duration, [&] { ++trace.updates; }, [&](int left) { trace.seconds.push_back(left); },
            [&] { trace.completedAtFrame = frame; });
        while (trace.completedAtFrame < 0 && frame < 1000) {
            ++frame;
            runtime.step(c.dt);
        }
        EXPECT_EQ(trace.seconds, c.seconds);
        EXPECT_EQ(trace.completedAtFrame, c.completionFrame);
        EXPECT_EQ(trace.updates, c.completionFrame);
        EXPECT_FALSE(handle.isRunning());
        frames(3, c.dt);
        EXPECT_EQ(trace.updates, c.completionFrame) << "a finished countdown stays quiet";
    }
    EXPECT_EQ(FunctionTimer::poolSize(), 1u) << "every countdown reused the one pooled timer";
}

TEST_F(FunctionTimerTest, CountdownRunsOnScaledTime) {
    runtime.time().setTimeScale(0.5f);
    bool done = false;
    FunctionTimer::Create(1.f, nullptr, nullptr, [&] { done = true; }, true);
    frames(3, 0.5f);  // 0.75 s of scaled time
    EXPECT_FALSE(done);
    frames(1, 0.5f);
    EXPECT_TRUE(done);
}

TEST_F(FunctionTimerTest, FinishedTimerIsReusedAndAStaleHandleCannotStopIt) {
    auto first = FunctionTimer::Create(0.5f, nullptr, nullptr, nullptr);
    frames(2, 0.25f);
    ASSERT_FALSE(first.isRunning());

    bool secondDone = false;
    auto second = FunctionTimer::Create(1.f, nullptr, nullptr, [&] { secondDone = true; });
    EXPECT_EQ(FunctionTimer::poolSize(), 1u) << "the finished timer is handed out again";
    EXPECT_EQ(countObjects("Timer"), 1);

    FunctionTimer::Stop(first);  // kept by its first caller after its countdown ended
    EXPECT_TRUE(second.isRunning());
    frames(4, 0.25f);
    EXPECT_TRUE(secondDone) << "the stale handle did not stop the other caller's countdown";
}

TEST_F(FunctionTimerTest, StopEndsOnlyItsOwnCountdownWithoutCompletion) {
    int completions = 0;
    auto a = FunctionTimer::Create(1.f, nullptr, nullptr, [&] { ++completions; });
    auto b = FunctionTimer::Create(1.f, nullptr, nullptr, [&] { completions += 10; });
    frames(1, 0.25f);
    FunctionTimer::Stop(a);
    FunctionTimer::Stop(a);                    // again: nothing
    FunctionTimer::Stop(FunctionTimer::Handle{});  // an empty handle: nothing
    EXPECT_FALSE(a.isRunning());
    EXPECT_EQ(a.remaining(), 0.f);
    EXPECT_FLOAT_EQ(b.remaining(), 0.75f);
    frames(4, 0.25f);
    EXPECT_EQ(completions, 10);
    EXPECT_EQ(FunctionTimer::runningCount(), 0u);
}

TEST_F(FunctionTimerTest, CallbacksMayStopOrRestartTheirOwnTimer) {
    // Stopping from the per-second report ends the countdown there: no completion.
    bool completed = false;
    FunctionTimer::Handle handle;
    handle = FunctionTimer::Create(3.f, nullptr, [&](int) { FunctionTimer::Stop(handle); }, [&] { completed = true; });
    frames(10, 0.5f);
    EXPECT_FALSE(completed);

    // The completion may start the next countdown, on the same pooled timer.
    int rounds = 0;
    std::function<void()> again = [&] {
        if (++rounds < 3) FunctionTimer::Create(0.5f, nullptr, nullptr, again);
    };
    FunctionTimer::Create(0.5f, nullptr, nullptr, again);
    frames(6, 0.25f);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(FunctionTimer::poolSize(), 1u);

    // Emptying the pool from a callback ends the running step safely.
    FunctionTimer::Create(1.f, [] { FunctionTimer::DestroyAll(); }, nullptr, nullptr);
    frames(2, 0.25f);
    EXPECT_EQ(FunctionTimer::poolSize(), 0u);
}

TEST_F(FunctionTimerTest, DestroyAllMakesHandlesStaleAndTheNextCreateBuildsAFreshHost) {
    bool done = false;
    auto old = FunctionTimer::Create(1.f, nullptr, nullptr, [&] { done = true; });
    FunctionTimer::DestroyAll();
    frames(8, 0.25f);
    EXPECT_FALSE(done) << "a destroyed pool runs nothing";
    EXPECT_FALSE(old.isRunning());
    EXPECT_EQ(countObjects("Timer"), 0);
    FunctionTimer::Stop(old);  // harmless

    auto fresh = FunctionTimer::Create(1.f, nullptr, nullptr, nullptr);
    EXPECT_EQ(countObjects("Timer"), 1);
    EXPECT_TRUE(fresh.isRunning());
    FunctionTimer::StopAll();
    EXPECT_FALSE(fresh.isRunning());
}

TEST_F(FunctionTimerTest, SceneUnloadStopsOnlyTheTimersOwnedByThatScene) {
    runtime.scenes().registerScene("GamePlay", [](engine::Scene&) { engine::GameObject::create("Board"); });
    runtime.scenes().loadScene("GamePlay", engine::LoadSceneMode::Additive);
    engine::Scene* game = runtime.scenes().sceneByName("GamePlay");
    ASSERT_NE(game, nullptr);
    engine::GameObject* board = engine::GameObject::find("Board");
    ASSERT_NE(board, nullptr);
    runtime.scenes().setActiveScene(*game);  // hosts are made while the game scene is active

    int menuSeconds = 0;
    auto gameTimer = FunctionTimer::Create(*board, 10.f, nullptr, nullptr, nullptr);
    auto madeInGame = FunctionTimer::Create(10.f, nullptr, nullptr, nullptr);  // no owner: the active scene's
    runtime.scenes().setActiveScene(*runtime.scenes().sceneByName("Main"));
    auto madeInMenu = FunctionTimer::Create(10.f, nullptr, nullptr, nullptr);
    auto& toast = engine::GameObject::create("Toast");
    toast.keepAcrossLoads();
    auto toastTimer = FunctionTimer::Create(toast, 10.f, nullptr, nullptr, nullptr);
    auto& bonus = engine::GameObject::create("BonusClock");
    auto menuTimer = FunctionTimer::Create(bonus, 10.f, nullptr, [&](int) { ++menuSeconds; }, nullptr);

    // What the scene loader does on an unload: stop the timers of that scene.
    runtime.scenes().sceneUnloaded.addListener([](engine::Scene& s) { FunctionTimer::StopTimersOfScene(s); });
    runtime.scenes().unloadSceneAsync("GamePlay");
    frames(2, 0.5f);
    ASSERT_EQ(runtime.scenes().sceneByName("GamePlay"), nullptr);

    EXPECT_FALSE(gameTimer.isRunning());
    EXPECT_FALSE(madeInGame.isRunning());
    EXPECT_TRUE(madeInMenu.isRunning());
    EXPECT_TRUE(menuTimer.isRunning());
    EXPECT_TRUE(toastTimer.isRunning()) << "owned by a kept object";

    frames(4, 0.5f);
    EXPECT_GE(menuSeconds, 2) << "the main menu's countdown kept counting";

    // A destroyed owner stops its countdown by itself.
    bonus.destroy();
    frames(2, 0.5f);
    EXPECT_FALSE(menuTimer.isRunning());

    // Unloading the menu's scene ends its own countdowns, not the kept toast's.
    runtime.scenes().registerScene("Other", [](engine::Scene&) {});
    runtime.scenes().loadScene("Other", engine::LoadSceneMode::Additive);
    runtime.scenes().unloadSceneAsync("Main");
    frames(2, 0.5f);
    EXPECT_FALSE(madeInMenu.isRunning());
    EXPECT_TRUE(toastTimer.isRunning());
}

TEST_F(FunctionTimerTest, UpdaterRunsEveryFrameUntilStoppedAndStaleHandlesDoNothing) {
    int calls = 0;
    auto first = FunctionUpdater::Create([&] { ++calls; });
    frames(3);
    EXPECT_EQ(calls, 3);
    FunctionUpdater::Stop(first);
    frames(2);
    EXPECT_EQ(calls, 3);

    int other = 0;
    auto second = FunctionUpdater::Create([&] { ++other; });
    EXPECT_EQ(FunctionUpdater::poolSize(), 1u);
    FunctionUpdater::Stop(first);
    frames(2);
    EXPECT_EQ(other, 2);
    EXPECT_TRUE(second.isRunning());
    EXPECT_EQ(countObjects("Updater"), 1);
}

}  // namespace
