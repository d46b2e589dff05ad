// The scene list loader: every entry is loaded additively in order (the last one and a one-entry list
// included), then the home scene is made active; its mediator starts the chain on a load request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/BaseContext.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "ioc/Context.h"
#include "ioc/SceneContextView.h"
#include "login/LoginSignals.h"
#include "sceneloader/SceneLoaderMediator.h"
#include "sceneloader/SceneLoaderView.h"

namespace {

using namespace com::tarnwickgames;
using sceneloader::SceneSetup;

// What the login context does for this loader: the request signal, and (here) the view's mediator.
class ListLoaderContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    // The request signal is a singleton, so the instance the test dispatches is the one the
    // mediator listens to.
    void mapBindings() override {
        injectionBinder().bind<login::LoadSceneRequestSignal>().toSingleton();
        mediationBinder().bind<sceneloader::SceneLoaderView>().to<sceneloader::SceneLoaderMediator>();
    }
};

class ListLoaderBootStrap : public ioc::SceneContextView {
protected:
    // The context is set while the bootstrap wakes, before build() adds the view whose mediator it
    // has to create.
    void awake() override { setContext(ioc::makeContext<ListLoaderContext>(this)); }
};

// Registers three small scenes and records the name of each scene as it finishes loading, so tests
// can compare the order with the list.
class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        for (const char* name : {"One", "Two", "Three"}) {
            // Loading a scene creates an object named after it, such as OneRoot. The name is
            // copied into the lambda because the lambda runs later, during the load.
            runtime.scenes().registerScene(name, [name = std::string(name)](engine::Scene&) {
                engine::GameObject::create(name + "Root");
            });
        }
        loadedHook = runtime.scenes().sceneLoaded.addListener(
            [this](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
    }
    // The hook writes to the loaded list, which is destroyed before the runtime because it is
    // declared after it. Removing the hook first keeps the runtime from calling into a dead list.
    ~SceneLoaderTest() override { runtime.scenes().sceneLoaded.removeListener(loadedHook); }

    // The view sits below the object that carries the context. One step is run before it is
    // returned, but no scene is loaded until a test asks.
    sceneloader::SceneLoaderView& build(std::vector<SceneSetup> list) {
        engine::GameObject& root = engine::GameObject::create("SceneLoaderBootStrap");
        root.addComponent<ListLoaderBootStrap>();
        auto& view = root.addChild("SceneLoaderView").addComponent<sceneloader::SceneLoaderView>(std::move(list));
        runtime.step(0.016f);
        return view;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.step(0.016f);
    }

    engine::Runtime runtime;
    std::vector<std::string> loaded;
    engine::ListenerId loadedHook;
};

struct ListCase {
    std::vector<SceneSetup> list;
    std::vector<std::string> loaded;
    std::string active;
};

class SceneListTest : public SceneLoaderTest, public ::testing::WithParamInterface<ListCase> {};

// Starts the chain on the view directly, without the signal. The index i ends at the list's size,
// so the last entry has been counted too.
TEST_P(SceneListTest, LoadsEveryEntryInOrderThenActivatesTheHomeScene) {
    const ListCase& c = GetParam();
    auto& view = build(c.list);
    view.StartLoadingAll();
    frames(30);
    EXPECT_EQ(loaded, c.loaded);
    EXPECT_EQ(view.i, c.list.size());
    EXPECT_EQ(runtime.scenes().activeScene().name(), c.active);
}

// The flag marks the home scene, placed in the middle, at the end and as the only entry. In the
// first row Three loads last and Two still ends up active.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneListTest,
    ::testing::Values(ListCase{{{"One", false}, {"Two", true}, {"Three", false}}, {"One", "Two", "Three"}, "Two"},
                      ListCase{{{"One", false}, {"Two", false}, {"Three", true}}, {"One", "Two", "Three"}, "Three"},
                      ListCase{{{"Two", true}}, {"Two"}, "Two"}));

TEST_F(SceneLoaderTest, ARequestOnTheSignalLoadsTheWholeListWhateverSceneItNames) {
    build({{"One", true}, {"Two", false}});
    ioc::Context* context = ioc::Context::first();
    ASSERT_NE(context, nullptr);
    // Elsewhere is neither registered nor in the list, and the mode is Single; both are ignored
    // and the list is loaded as it stands.
    context->injectionBinder().get<login::LoadSceneRequestSignal>()->dispatch("Elsewhere", engine::LoadSceneMode::Single);
    frames(30);
    EXPECT_EQ(loaded, (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(runtime.scenes().activeScene().name(), "One");
    // One is still there with its root active after Two has loaded, so the second load did not
    // replace the first.
    EXPECT_TRUE(engine::GameObject::find("OneRoot")->activeSelf());
}

}  // namespace
