// Scenes built from builders; asynchronous loads with progress held at 0.9; unloads.

#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "log/Log.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// Loads and unloads scenes through a SceneManager whose scenes are made by builder callbacks, and
// checks progress, order and visibility frame by frame. Builders add recorder components that
// write lifecycle entries to one shared journal, and the loaded and unloaded listeners write there
// too, so the journal gives a single order across objects and scenes. Several tests clear it after
// their set-up so that only the operation under study is left. Asynchronous operations advance
// when the runtime is stepped. A derived fixture registers a scene built in several steps and uses
// the build budget to spread these over frames.
class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        // GameObject::create is given no scene, so the check inside proves that objects a builder
        // makes land in the scene being built.
        scenes.registerScene("_MainMenu", [this](Scene& scene) {
            GameObject& root = GameObject::create("MenuRoot");
            EXPECT_EQ(&root.scene(), &scene);
            root.addComponent<Recorder>(journal, "menu");
        });
        scenes.registerScene("GamePlay", [this](Scene& scene) {
            scene.createRoot("Board").addComponent<Recorder>(journal, "game");
        });
        scenes.sceneLoaded.addListener([this](Scene& s, LoadSceneMode) { journal->push_back("loaded " + s.name()); });
        scenes.sceneUnloaded.addListener([this](Scene& s) { journal->push_back("unloaded " + s.name()); });
    }
    Runtime runtime;
    SceneManager& scenes = runtime.scenes();
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(SceneManagerTest, AnAdditiveLoadHoldsAtPointNineUntilActivation) {
    scenes.loadScene("_MainMenu");
    journal->clear();
    auto op = scenes.loadSceneAsync("GamePlay", LoadSceneMode::Additive);
    op->setAllowSceneActivation(false);
    std::vector<float> seen;
    // Loading takes two frames here, 0.45 each; from then on the withheld permission holds it at
    // 0.9.
    for (int i = 0; i < 5; ++i) {
        runtime.step(0.1f);
        seen.push_back(op->progress());
    }
    EXPECT_EQ(seen, (std::vector<float>{0.45f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(scenes.sceneByName("GamePlay"), nullptr);

    bool completed = false;
    op->completed.addListener([&](AsyncOperation& o) { completed = o.isDone(); });
    op->setAllowSceneActivation(true);
    // One step activates the scene and also gives its objects their start, update and late update.
    runtime.step(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(scenes.sceneCount(), 2);
    EXPECT_NE(GameObject::find("MenuRoot"), nullptr);
    // The menu's recorder writes in the same frames, so its entries are dropped; rfind with
    // position 0 matches a prefix only.
    Journal game;
    for (auto& e : *journal) {
        if (e.rfind("menu:", 0) != 0) game.push_back(e);
    }
    // The loaded event comes after awake and enable but before start.
    EXPECT_EQ(game, (Journal{"game:awake", "game:enable", "loaded GamePlay", "game:start", "game:update", "game:late"}));
    EXPECT_EQ(scenes.activeScene().name(), "_MainMenu");
}

TEST_F(SceneManagerTest, ProgressReportedByAWaitingRoutineFollowsTheFrames) {
    struct Loader : Behaviour {
        std::vector<float> reports;
        bool done = false;
        Routine load(SceneManager& scenes) {
            // Additive keeps the loader's own scene; a single load would destroy this object and
            // end the routine with it.
            auto op = scenes.loadSceneAsync("GamePlay", LoadSceneMode::Additive);
            while (!op->isDone()) {
                // Progress stops at 0.9 before activation, so dividing by 0.9 gives 0 at the
                // start, 0.45 / 0.9 = 50 % after one frame and 100 % after two; the check in the
                // third frame finds it done.
                reports.push_back(op->progress() / 0.9f * 100.f);
                co_await nextFrame();
            }
            done = true;
        }
    };
    auto& loader = GameObject::create("Loader").addComponent<Loader>();
    loader.startRoutine(loader.load(scenes));
    runtime.run(4, 0.1f);
    EXPECT_TRUE(loader.done);
    ASSERT_EQ(loader.reports.size(), 3u);
    EXPECT_FLOAT_EQ(loader.reports[0], 0.f);
    EXPECT_FLOAT_EQ(loader.reports[1], 50.f);
    EXPECT_FLOAT_EQ(loader.reports[2], 100.f);
}

TEST_F(SceneManagerTest, ASingleLoadReplacesEveryOtherScene) {
    scenes.loadScene("_MainMenu");
    scenes.loadScene("GamePlay", LoadSceneMode::Additive);
    journal->clear();
    auto op = scenes.loadSceneAsync("_MainMenu", LoadSceneMode::Single);
    runtime.run(3, 0.1f);
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(scenes.sceneCount(), 1);
    EXPECT_EQ(scenes.activeScene().name(), "_MainMenu");
    // Gives the first position of an entry, or the journal's size when it is absent.
    auto at = [&](const std::string& e) { return std::find(journal->begin(), journal->end(), e) - journal->begin(); };
    // The old scenes go first (both), then the new menu wakes.
    EXPECT_LT(at("menu:destroy"), at("menu:awake"));
    EXPECT_LT(at("unloaded GamePlay"), at("menu:awake"));
    EXPECT_LT(at("game:destroy"), at("unloaded GamePlay"));
    EXPECT_LT(at("menu:awake"), at("loaded _MainMenu"));
}

TEST_F(SceneManagerTest, UnloadDestroysTheScenesObjectsInTheNextFrame) {
    scenes.loadScene("_MainMenu");
    scenes.loadScene("GamePlay", LoadSceneMode::Additive);
    journal->clear();
    auto op = scenes.unloadSceneAsync("GamePlay");
    EXPECT_FALSE(op->isDone());
    runtime.step(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(scenes.sceneByName("GamePlay"), nullptr);
    EXPECT_EQ(GameObject::find("Board"), nullptr);
    // These head the journal, so the unload is done before the menu's update of that frame.
    EXPECT_EQ((*journal)[0], "game:disable");
    EXPECT_EQ((*journal)[1], "game:destroy");
    EXPECT_EQ((*journal)[2], "unloaded GamePlay");
}

TEST_F(SceneManagerTest, AHandlerMayUnloadItsOwnSceneMidFrame) {
    scenes.loadScene("_MainMenu");
    scenes.loadScene("GamePlay", LoadSceneMode::Additive);
    auto* board = GameObject::find("Board")->getComponent<Recorder>();
    std::shared_ptr<AsyncOperation> op;
    // The recorder asks for its own scene's unload from inside its update. The request is not
    // carried out at once, so the object outlives the call; the guard keeps a repeated update from
    // asking again.
    board->onUpdate = [&](Recorder&) {
        if (!op) op = scenes.unloadSceneAsync("GamePlay");
    };
    runtime.run(3, 0.1f);
    ASSERT_TRUE(op);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(scenes.sceneCount(), 1);
}

TEST_F(SceneManagerTest, UnknownOrMissingScenesAreLoggedAndFinishAtOnce) {
    logging::Capture capture;
    // A failed request still returns an operation, already done, so a caller can wait on it
    // without testing for null; the synchronous load returns null instead.
    auto load = scenes.loadSceneAsync("Nowhere");
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(capture.contains("not registered"));
    auto unload = scenes.unloadSceneAsync("GamePlay");
    EXPECT_TRUE(unload->isDone());
    EXPECT_TRUE(capture.contains("not loaded", logging::Level::Warning));
    EXPECT_EQ(scenes.loadScene("Nowhere"), nullptr);
}

TEST_F(SceneManagerTest, TheLastLoadedSceneStays) {
    logging::Capture capture;
    // A fresh runtime has one scene. Its unload is refused with a warning, yet the operation
    // finishes, so waiters are released.
    auto op = scenes.unloadSceneAsync(scenes.activeScene().name());
    runtime.step(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(scenes.sceneCount(), 1);
    EXPECT_TRUE(capture.contains("cannot be unloaded", logging::Level::Warning));
}

TEST_F(SceneManagerTest, ActiveSceneTakesNewObjects) {
    scenes.loadScene("_MainMenu");
    Scene* game = scenes.loadScene("GamePlay", LoadSceneMode::Additive);
    ASSERT_NE(game, nullptr);
    // An additive load leaves the active scene as it was, so the switch has to be made explicitly
    // before create() uses the new one.
    EXPECT_TRUE(scenes.setActiveScene(*game));
    EXPECT_EQ(&GameObject::create("Spawned").scene(), game);
}

// A scene built in three steps; each step makes one root with a recorder.
class SteppedSceneTest : public SceneManagerTest {
protected:
    SteppedSceneTest() {
        std::vector<SceneManager::Builder> steps;
        for (const char* part : {"first", "second", "third"}) {
            // part is captured by value, because the steps run after this loop has ended.
            steps.push_back([this, part](Scene&) {
                GameObject& root = GameObject::create(part);
                root.addComponent<Recorder>(journal, part);
                // Objects of earlier steps are there for later ones.
                if (std::string(part) == "third") seenByLastStep = GameObject::find("first") != nullptr;
            });
        }
        scenes.registerScene("Hub", std::move(steps));
        // Removes the loading frames, so the tests count only frames spent on building and waking.
        scenes.setLoadFrames(0);
    }
    // Lifecycle entries, without the per-frame ones.
    Journal lifecycle() const {
        Journal out;
        for (auto& e : *journal) {
            if (e.find(":update") == std::string::npos && e.find(":late") == std::string::npos) out.push_back(e);
        }
        return out;
    }
    bool seenByLastStep = false;
};

TEST_F(SteppedSceneTest, WithoutABudgetEveryStepIsBuiltAndWokenInTheFrameOfTheActivation) {
    auto op = scenes.loadSceneAsync("Hub", LoadSceneMode::Additive);
    runtime.step(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(seenByLastStep);
    EXPECT_EQ(lifecycle(), (Journal{"first:awake", "first:enable", "second:awake", "second:enable", "third:awake",
                                    "third:enable", "loaded Hub", "first:start", "second:start", "third:start"}));
}

TEST_F(SteppedSceneTest, PastTheBudgetTheStepsSpreadOverFramesAndNothingIsSeenOrWokenUntilTheLast) {
    // A step takes longer than a nanosecond, so the frame's budget is spent after one; one is
    // built even so, or the load would not move on.
    scenes.setBuildBudget(std::chrono::nanoseconds(1));  // one step a frame
    auto op = scenes.loadSceneAsync("Hub", LoadSceneMode::Additive);
    for (int frame = 0; frame < 3; ++frame) {
        runtime.step(0.1f);
        SCOPED_TRACE(frame);
        EXPECT_FALSE(op->isDone());
        EXPECT_FLOAT_EQ(op->progress(), 0.9f);
        EXPECT_EQ(scenes.sceneByName("Hub"), nullptr);
        EXPECT_EQ(scenes.sceneCount(), 1);
        // The lookup fails from outside, although the third step's own lookup of the same name
        // succeeds during building.
        EXPECT_EQ(GameObject::find("first"), nullptr);
        EXPECT_EQ(GameObject::findObjectOfType<Recorder>(true), nullptr);
        EXPECT_TRUE(journal->empty());
    }
    runtime.step(0.1f);  // the wake has a frame of its own
    ASSERT_TRUE(op->isDone());
    ASSERT_NE(scenes.sceneByName("Hub"), nullptr);
    EXPECT_EQ(scenes.sceneCount(), 2);
    EXPECT_NE(GameObject::find("third"), nullptr);
    EXPECT_TRUE(seenByLastStep);
    EXPECT_EQ(lifecycle(), (Journal{"first:awake", "first:enable", "second:awake", "second:enable", "third:awake",
                                    "third:enable", "loaded Hub", "first:start", "second:start", "third:start"}));
}

TEST_F(SteppedSceneTest, WithinTheBudgetEveryStepIsBuiltInOneFrameAndWokenInTheNext) {
    // Far more time than three steps need. Setting a budget at all still moves the waking to the
    // following frame, unlike the case with none.
    scenes.setBuildBudget(std::chrono::seconds(10));
    auto op = scenes.loadSceneAsync("Hub", LoadSceneMode::Additive);
    runtime.step(0.1f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(journal->empty());
    runtime.step(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(GameObject::find("third")->scene().rootCount(), 3u);
}

TEST_F(SteppedSceneTest, ASynchronousLoadBuildsEveryStepAtOnce) {
    // The tiny budget has no effect on a synchronous load. No frame is run, so the journal holds
    // no start entries and needs no filter.
    scenes.setBuildBudget(std::chrono::nanoseconds(1));
    Scene* hub = scenes.loadScene("Hub", LoadSceneMode::Additive);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->rootCount(), 3u);
    EXPECT_EQ(*journal, (Journal{"first:awake", "first:enable", "second:awake", "second:enable", "third:awake",
                                 "third:enable", "loaded Hub"}));
}

TEST_F(SteppedSceneTest, AnUnfinishedSceneThatASingleLoadReplacesEndsItsLoadWithoutWaking) {
    logging::Capture capture;
    scenes.setBuildBudget(std::chrono::nanoseconds(1));
    auto hub = scenes.loadSceneAsync("Hub", LoadSceneMode::Additive);
    runtime.step(0.1f);  // "first" is built
    auto game = scenes.loadSceneAsync("GamePlay", LoadSceneMode::Single);
    runtime.run(3, 0.1f);
    // The replaced load reports done although its scene never woke, so a routine waiting on it
    // would not hang.
    EXPECT_TRUE(hub->isDone());
    EXPECT_TRUE(game->isDone());
    EXPECT_EQ(scenes.sceneCount(), 1);
    EXPECT_EQ(scenes.activeScene().name(), "GamePlay");
    EXPECT_TRUE(capture.contains("was unloaded before it was complete", logging::Level::Warning));
    // Not even a destroy entry is written, because the object was never awake.
    for (auto& e : *journal) EXPECT_EQ(e.rfind("first:", 0), std::string::npos) << e;
}

TEST_F(SteppedSceneTest, ObjectsAddedToTheUnfinishedSceneFromOutsideWakeWithIt) {
    scenes.setBuildBudget(std::chrono::nanoseconds(1));
    auto op = scenes.loadSceneAsync("Hub", LoadSceneMode::Single);
    runtime.step(0.1f);
    journal->clear();  // the first scene's unload
    // Between steps the new scene is already the active one: what others make there waits too.
    GameObject::create("late").addComponent<Recorder>(journal, "late");
    EXPECT_TRUE(journal->empty());
    // Two frames build the remaining steps and the third wakes them.
    runtime.run(3, 0.1f);
    ASSERT_TRUE(op->isDone());
    Journal woke;
    for (auto& e : *journal) {
        if (e.find(":awake") != std::string::npos) woke.push_back(e);
    }
    // Waking follows the order the roots were made in: late was added between the first and second
    // steps.
    EXPECT_EQ(woke, (Journal{"first:awake", "late:awake", "second:awake", "third:awake"}));
}

}  // namespace
