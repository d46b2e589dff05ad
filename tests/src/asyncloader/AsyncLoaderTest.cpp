// The older loading screen under the root context: progress shown as whole percentages, tips rotating
// every four seconds of a long load, single and additive loads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RootFixture.h"
#include "asyncloader/AsyncLoaderBootStrap.h"
#include "asyncloader/AsyncLoaderView.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "gamemodels/IPlayer.h"
#include "log/Log.h"
#include "main/MainSignals.h"

namespace {

using namespace com::tarnwickgames;

// Drives the loading screen from outside: requests go in through LoadSceneAsyncRequestSignal,
// engine time is stepped by hand, and results are read from the view's widgets and the scene
// manager. The fixture registers its scenes and builds the module first, then looks the view up
// after one frame. A request works in two stages: the screen opens during the dispatch itself, and
// the scene arrives over the frames stepped afterwards. That is why some checks stand before the
// first step and others after it.
constexpr float kFrame = 1.f / 60.f;

class AsyncLoaderTest : public testsupport::RootFixture {
protected:
    AsyncLoaderTest() {
        for (const char* name : {"SceneA", "SceneB", "_MainMenu"}) {
            // The closure holds its own std::string, which also lets the name be joined to "Root";
            // two char pointers could not be added. Loading "SceneA" creates the roots
            // "SceneARoot" and "EventSystem".
            runtime.scenes().registerScene(name, [name = std::string(name)](engine::Scene&) {
                engine::GameObject::create(name + "Root");
                engine::GameObject::create("EventSystem");
            });
        }
        asyncloader::buildAsyncLoaderModule();
        frames(1);
        view = engine::GameObject::findObjectOfType<asyncloader::AsyncLoaderView>();
    }
    void request(const std::string& scene, bool additive) {
        get<main::LoadSceneAsyncRequestSignal>()->dispatch(scene, additive);
    }
    void run(float seconds) {
        // Steps engine time, not wall time, so 0.2 seconds is about twelve frames however fast the
        // machine is.
        for (float t = 0.f; t < seconds; t += kFrame) runtime.step(kFrame);
    }

    asyncloader::AsyncLoaderView* view = nullptr;
};

TEST_F(AsyncLoaderTest, ProgressShowsAsWholePercentOfTheActivationPoint) {
    ASSERT_NE(view, nullptr);
    struct Case {
        float progress;
        int shown;
    };
    // Progress 0.9 counts as complete, so values are scaled by it: 0.45 / 0.9 gives 50, and 0.3 /
    // 0.9 = 33.3 gives 33.
    for (const Case c : {Case{0.f, 0}, Case{0.3f, 33}, Case{0.45f, 50}, Case{0.9f, 100}}) {
        view->SetView(c.progress);
        EXPECT_FLOAT_EQ(view->slider->value(), static_cast<float>(c.shown)) << c.progress;
        EXPECT_EQ(view->percentageText->text(), std::to_string(c.shown) + "%") << c.progress;
    }
}

TEST_F(AsyncLoaderTest, ASingleLoadReplacesTheScenesAndTheLoaderSurvives) {
    request("_MainMenu", false);
    EXPECT_TRUE(view->screen->activeSelf());
    run(0.2f);
    EXPECT_EQ(runtime.scenes().activeScene().name(), "_MainMenu");
    EXPECT_EQ(runtime.scenes().sceneByName("_LoginScene"), nullptr);
    EXPECT_FALSE(view->screen->activeSelf());
    ASSERT_NE(engine::GameObject::findObjectOfType<asyncloader::AsyncLoaderView>(), nullptr);
    EXPECT_TRUE(engine::GameObject::find("_MainMenuRoot")->activeSelf());
}

TEST_F(AsyncLoaderTest, AnAdditiveLoadHidesThePreviousScenesRootsExceptTheEventSystem) {
    runtime.scenes().loadScene("SceneA", engine::LoadSceneMode::Additive);
    // SceneA has to be the active scene before the request, because its roots are the ones
    // expected to be hidden.
    runtime.scenes().setActiveScene(*runtime.scenes().sceneByName("SceneA"));
    request("SceneB", true);
    run(0.2f);
    engine::Scene* previous = runtime.scenes().sceneByName("SceneA");
    ASSERT_NE(previous, nullptr);
    for (engine::GameObject* root : previous->rootObjects()) {
        EXPECT_EQ(root->activeSelf(), root->name() == "EventSystem") << root->name();
    }
    EXPECT_EQ(runtime.scenes().activeScene().name(), "SceneB");
    EXPECT_FALSE(view->screen->activeSelf());
}

TEST_F(AsyncLoaderTest, ANineSecondLoadShowsThreeTipsInTurnWrappingAround) {
    get<gamemodels::IPlayer>()->InitializeProTips({"first", "second"});
    // 540 frames of 1/60 second make nine seconds, so tips are due at 0, 4 and 8 seconds: entries
    // 0, 1 and 0 again. The index then stands at 1, the entry after the one on show.
    runtime.scenes().setLoadFrames(9 * 60);
    std::vector<std::string> shown;
    request("SceneA", true);
    shown.push_back(view->proTipTypeText->text());
    while (!runtime.scenes().sceneByName("SceneA") || view->screen->activeSelf()) {
        runtime.step(kFrame);
        if (view->proTipTypeText->text() != shown.back()) shown.push_back(view->proTipTypeText->text());
        // Bounds the wait in engine time; a load that never finished would otherwise loop forever.
        ASSERT_LT(runtime.time().time(), 20.0);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "first"}));
    EXPECT_EQ(view->index, 1U);
}

TEST_F(AsyncLoaderTest, AnEmptyTipListShowsProgressOnlyAndSaysSo) {
    // The capture must exist before the request, since the warning is expected as soon as the
    // dispatch returns.
    logging::Capture capture;
    request("SceneA", true);
    EXPECT_EQ(view->proTipTypeText->text(), "");
    EXPECT_TRUE(capture.contains("no pro tips", logging::Level::Warning));
    run(0.2f);
    EXPECT_EQ(runtime.scenes().activeScene().name(), "SceneA");
}

}  // namespace
