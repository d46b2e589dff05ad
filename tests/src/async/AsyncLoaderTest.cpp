/*
 * Drives scene loading through its signals and checks which scenes are present afterwards, the
 * game state, the loader splash and the reported progress. The fixture registers small stand-alone
 * scenes and records load order and progress, while each test first calls `build` with its sign-in
 * list. A request is dispatched, frames are run so that the loads can finish, and the recorded
 * values are then compared. Unloading is checked for what it takes along, such as the timers of
 * that scene, and for what it must leave running.
 */
#include "async/AsyncLoaderView.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "RootFixture.h"
#include "async/AsyncLoaderBootStrap.h"
#include "async/AsyncSignals.h"
#include "async/IGameStateHandler.h"
#include "common/FunctionTimer.h"
#include "common/ResourceProvide.h"
#include "common/UIPanelTracker.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "log/Log.h"
#include "spalsh/SplashBootStrap.h"

namespace {

using namespace com::tarnwickgames;
using async::SceneLoadType;
using async::SceneType;
using gamemodels::States;
using spalsh::SplashType;

constexpr float kFrame = 1.f / 60.f;

// The first object of that name, active or not.
engine::GameObject& findAny(std::string_view name) {
    // The visit ends as soon as the callback returns false, which makes this the first match. The
    // final `true` includes inactive objects, so the splash can still be found after it has been
    // hidden. A missing name throws, so callers may use the reference unchecked.
    engine::GameObject* found = nullptr;
    engine::GameObject::visitAll(
        [&](engine::GameObject& o) {
            if (o.name() == name) found = &o;
            return found == nullptr;
        },
        true);
    if (found == nullptr) throw std::runtime_error("no object " + std::string(name));
    return *found;
}

class AsyncLoaderTest : public testsupport::RootFixture {
protected:
    AsyncLoaderTest() {
        // Each scene creates a single object named after it, such as "SceneARoot". Tests count
        // that object to see whether a copy is left and use it as a timer's owner.
        for (const char* name : {"SceneA", "SceneB", "_MainMenu", "GamePlay"}) {
            runtime.scenes().registerScene(name, [name = std::string(name)](engine::Scene&) {
                engine::GameObject::create(name + "Root");
            });
        }
        loaded = runtime.scenes().sceneLoaded.addListener(
            [this](engine::Scene& s, engine::LoadSceneMode) { loadOrder.push_back(s.name()); });
        progress = get<async::ProgressValueStatusSignal>()->scoped(
            [this](const float& value) { progressValues.push_back(value); });
    }
    ~AsyncLoaderTest() override {
        // `loaded` is a plain id and does not remove itself as `progress` does. Its callback holds
        // `this`, so it must go before the fixture does. The timers are reached through static
        // calls, so they are cleared as well to keep them out of the next test.
        runtime.scenes().sceneLoaded.removeListener(loaded);
        common::FunctionTimer::DestroyAll();
    }

    void build(std::vector<std::string> list) {
        spalsh::buildSplashModule();
        async::buildAsyncModule(nullptr, async::SceneSettings{std::move(list)});
        // Cleared after both modules are built, so `splashes` holds only what the test itself
        // causes.
        splashes.clear();
    }
    std::shared_ptr<async::LoadSceneSignal> findLoadSceneSignal() { return get<async::LoadSceneSignal>(); }
    States state() { return get<async::IGameStateHandler>()->CurrentState(); }
    bool sceneLoaded(const char* name) { return runtime.scenes().sceneByName(name) != nullptr; }
    void run(float seconds) {
        // Runs whole frames until the time is covered, so it can overshoot by about a frame. Tests
        // leave a margin around the moments they check.
        for (float t = 0.f; t < seconds; t += kFrame) runtime.step(kFrame);
    }
    engine::GameObject& overlay() { return findAny("SplashCanvas"); }

    std::vector<std::string> loadOrder;
    std::vector<float> progressValues;
    engine::ListenerId loaded;
    ioc::ScopedListener progress;
};

TEST_F(AsyncLoaderTest, SignInListLoadsInOrderWithProgressAndFadesTheSplashOut) {
    build({"SceneA", "SceneB"});
    // The splash is switched on by hand because the sign-in path only hides it at the end, as the
    // empty list test shows with its single `false` entry.
    get<spalsh::EnableSplashSignal>()->dispatch(SplashType::SplashLoader, true);
    ASSERT_TRUE(overlay().activeSelf());
    loadOrder.clear();

    get<async::InitializeScenesSignal>()->dispatch();
    frames(6);

    EXPECT_EQ(loadOrder, (std::vector<std::string>{"SceneA", "SceneB"}));
    // Each load reports 0, then 0.45 and 0.9 of the engine's progress, scaled so 0.9 reads 100.
    const std::vector<float> expected{0.f, 50.f, 100.f, 0.f, 50.f, 100.f};
    // The sizes must match before the loop, which indexes both lists.
    ASSERT_EQ(progressValues.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(progressValues[i], expected[i]) << i;
        // The position within each group of three picks the raw progress. The middle one is 0.45 /
        // 0.9 * 100 = 50. Exact equality is right here because both sides should come from
        // `progressPercent`.
        EXPECT_EQ(progressValues[i], async::progressPercent(i % 3 == 0 ? 0.f : i % 3 == 1 ? 0.45f : 0.9f));
    }
    EXPECT_EQ(state(), States::GameState);
    EXPECT_EQ(splashes.back(), (Splash{SplashType::SplashLoader, false}));

    // The loader fades out over 0.75 s and only then goes.
    auto* group = overlay().getComponent<engine::CanvasGroup>();
    // About half of the fade has passed, so alpha must lie strictly between 0 and 1. The second
    // run brings the total to at least 0.85 s, past the 0.75 s.
    run(0.4f);
    EXPECT_TRUE(overlay().activeSelf());
    EXPECT_GT(group->alpha(), 0.f);
    EXPECT_LT(group->alpha(), 1.f);
    run(0.45f);
    EXPECT_FALSE(overlay().activeSelf());
    EXPECT_FALSE(overlay().findChild("Splash")->activeSelf());
}

TEST_F(AsyncLoaderTest, EmptyListEndsAtOnce) {
    build({});
    // No frame runs after this, so with nothing to load the state change and the hide must happen
    // inside the dispatch.
    get<async::InitializeScenesSignal>()->dispatch();
    EXPECT_EQ(state(), States::GameState);
    EXPECT_EQ(splashes, (std::vector<Splash>{{SplashType::SplashLoader, false}}));
    EXPECT_TRUE(progressValues.empty());
}

TEST_F(AsyncLoaderTest, ASecondSignInLoadsTheWholeListAgain) {
    build({"SceneA"});
    get<async::InitializeScenesSignal>()->dispatch();
    frames(4);
    // The state is put back so that GameState at the end can only come from the second run. The
    // second run also shows that the first did not use up the list.
    get<async::IGameStateHandler>()->SetState(States::LoginState);
    loadOrder.clear();
    get<async::InitializeScenesSignal>()->dispatch();
    frames(4);
    EXPECT_EQ(loadOrder, std::vector<std::string>{"SceneA"});
    EXPECT_EQ(state(), States::GameState);
}

// Load and LoadAdditive both add "GamePlay" on top; unloading through All names it too.
class AsyncLoadTypeTest : public AsyncLoaderTest, public ::testing::WithParamInterface<SceneLoadType> {};

TEST_P(AsyncLoadTypeTest, LoadAddsGamePlayOnTopAndUnloadLeavesTheState) {
    build({});
    get<async::IGameStateHandler>()->SetState(States::LoginState);
    const int before = runtime.scenes().sceneCount();
    findLoadSceneSignal()->dispatch(SceneType::Game, GetParam());
    // The first splash call must be the one that shows the loader; the last, after the load, hides
    // it.
    EXPECT_EQ(splashes.front(), (Splash{SplashType::SplashLoader, true}));
    frames(4);
    EXPECT_TRUE(sceneLoaded("GamePlay"));
    EXPECT_TRUE(sceneLoaded("_LoginScene"));
    EXPECT_EQ(runtime.scenes().sceneCount(), before + 1);
    EXPECT_EQ(runtime.scenes().activeScene().name(), "GamePlay");
    EXPECT_EQ(state(), States::GameState);
    EXPECT_EQ(splashes.back(), (Splash{SplashType::SplashLoader, false}));

    // Set to something other than GameState, so an unload that touched the state would be noticed.
    get<async::IGameStateHandler>()->SetState(States::LoginState);
    splashes.clear();
    findLoadSceneSignal()->dispatch(SceneType::All, SceneLoadType::Unload);
    frames(3);
    EXPECT_FALSE(sceneLoaded("GamePlay"));
    EXPECT_EQ(state(), States::LoginState);
    EXPECT_EQ(splashes, (std::vector<Splash>{{SplashType::SplashLoader, true}, {SplashType::SplashLoader, false}}));
}

INSTANTIATE_TEST_SUITE_P(LoadTypes, AsyncLoadTypeTest,
                         ::testing::Values(SceneLoadType::Load, SceneLoadType::LoadAdditive));

TEST_F(AsyncLoaderTest, ASceneStillLoadedIsUnloadedBeforeItLoadsAgain) {
    build({});
    for (SceneType type : {SceneType::MainMenu, SceneType::Game}) {
        const std::string name(async::sceneNameOf(type));
        SCOPED_TRACE(name);
        // Counts by name over all loaded scenes, since a lookup by name returns one scene and
        // would not reveal a second copy.
        const auto copies = [&] {
            int count = 0;
            for (int i = 0; i < runtime.scenes().sceneCount(); ++i) count += runtime.scenes().sceneAt(i).name() == name;
            return count;
        };
        findLoadSceneSignal()->dispatch(type, SceneLoadType::LoadAdditive);
        frames(4);
        ASSERT_EQ(copies(), 1);
        // Capturing starts after the first load, so the warning can only come from the second
        // request.
        logging::Capture log;
        findLoadSceneSignal()->dispatch(type, SceneLoadType::LoadAdditive);
        frames(8);
        EXPECT_EQ(copies(), 1);
        EXPECT_TRUE(log.contains("still loaded", logging::Level::Warning));
        int roots = 0;
        // Returning true keeps the visit going through all objects, inactive ones included, so a
        // root left over from the old copy would raise the count to 2.
        engine::GameObject::visitAll([&](engine::GameObject& o) { roots += o.name() == name + "Root"; return true; }, true);
        EXPECT_EQ(roots, 1) << "the old copy's objects are gone";
        EXPECT_EQ(state(), States::GameState);
    }
}

TEST_F(AsyncLoaderTest, UnloadingASceneThatIsNotLoadedHidesTheLoaderAtOnce) {
    build({});
    findLoadSceneSignal()->dispatch(SceneType::MainMenu, SceneLoadType::Unload);
    // Both calls are expected without a frame in between, as there is no unload to wait for.
    EXPECT_EQ(splashes, (std::vector<Splash>{{SplashType::SplashLoader, true}, {SplashType::SplashLoader, false}}));
}

TEST_F(AsyncLoaderTest, UnloadingTheMainMenuClearsItsStateAndOnlyItsTimers) {
    build({});
    // The order matters: the match is loaded last and becomes the active scene, which later
    // decides where the timer without an owner belongs.
    findLoadSceneSignal()->dispatch(SceneType::MainMenu, SceneLoadType::Load);
    findLoadSceneSignal()->dispatch(SceneType::Game, SceneLoadType::Load);
    frames(4);
    ASSERT_TRUE(sceneLoaded("_MainMenu"));
    ASSERT_TRUE(sceneLoaded("GamePlay"));

    common::ResourceProvide::AddSpriteSheet("UI_Mainmenu");
    ASSERT_FALSE(common::ResourceProvide::collection().empty());
    common::UIPanelTracker::SetSelected(41);
    common::UIPanelTracker::SetSelected(42);
    // Each countdown lasts 30 s and the test runs only a few frames, so a timer that has stopped
    // was stopped by an unload and did not run out.
    auto menuTimer = common::FunctionTimer::Create(findAny("_MainMenuRoot"), 30.f, nullptr,
                                                   nullptr, nullptr);
    auto gameTimer = common::FunctionTimer::Create(findAny("GamePlayRoot"), 30.f, nullptr,
                                                   nullptr, nullptr);
    auto shellTimer = common::FunctionTimer::Create(findAny("SplashBootStrap"), 30.f, nullptr,
                                                    nullptr, nullptr);
    // A countdown without an owner lives in the scene that was active when it was made: the match.
    auto freeTimer = common::FunctionTimer::Create(30.f, nullptr, nullptr, nullptr);

    // Unloading the match scene stops its own countdowns only.
    findLoadSceneSignal()->dispatch(SceneType::Game, SceneLoadType::Unload);
    frames(3);
    EXPECT_FALSE(gameTimer.isRunning());
    EXPECT_TRUE(menuTimer.isRunning());
    EXPECT_TRUE(shellTimer.isRunning());
    EXPECT_FALSE(freeTimer.isRunning());
    // The panel record and the sprite sheets belong to the main menu, so they must outlive the
    // match and be cleared only when the menu itself is unloaded.
    EXPECT_TRUE(common::UIPanelTracker::hasPanels());
    EXPECT_FALSE(common::ResourceProvide::collection().empty());

    findLoadSceneSignal()->dispatch(SceneType::MainMenu, SceneLoadType::Unload);
    frames(3);
    EXPECT_FALSE(sceneLoaded("_MainMenu"));
    EXPECT_FALSE(menuTimer.isRunning());
    EXPECT_TRUE(shellTimer.isRunning());
    EXPECT_FALSE(common::UIPanelTracker::hasPanels());
    EXPECT_TRUE(common::ResourceProvide::collection().empty());
}

TEST_F(AsyncLoaderTest, ModuleContextResolvesEverything) {
    build({});
    auto* bootstrap = findAny("AsyncLoaderBootStrap").getComponent<async::AsyncLoaderBootStrap>();
    ASSERT_NE(bootstrap->context(), nullptr);
    // `validate` returns the problems it finds, so an empty result means that every binding
    // resolves.
    EXPECT_TRUE(bootstrap->context()->validate().empty());
    // The scene request is shared with every module.
    EXPECT_TRUE(injector().has<async::LoadSceneSignal>());
}

}  // namespace
