// The first scene as the application composes it: every shell module built in one scene
// builder (wakes deferred to the end of the build), in the order the root needs.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "TempFolder.h"
#include "async/AsyncLoaderBootStrap.h"
#include "async/AsyncLoaderView.h"
#include "async/AsyncSignals.h"
#include "async/IGameStateHandler.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "fallback/FallBackModule.h"
#include "fallback/FallBackView.h"
#include "hosting/Host.h"
#include "internethandler/InternetErrorPopupView.h"
#include "internethandler/InternetHandlerBootStrap.h"
#include "internethandler/InternetHandlerView.h"
#include "ioc/Context.h"
#include "main/MainBootStrap.h"
#include "notification/FailureMessageView.h"
#include "notification/NotificationBootStrap.h"
#include "sessionExpire/SessionExpiredView.h"
#include "sessionExpire/SesssionExpiredBootStrap.h"
#include "spalsh/SplashBootStrap.h"
#include "spalsh/SplashView.h"
#include "uirootmanager/UIRootManagerBootStrap.h"
#include "uirootmanager/UIRootManagerView.h"

namespace {

using namespace com::tarnwickgames;

template <class T>
T& only() {
    // The search includes inactive objects, since some displays start hidden. None and several
    // both throw, so a module built twice fails here instead of one copy being picked at random.
    auto found = engine::GameObject::findObjectsOfType<T>(true);
    if (found.size() != 1) throw std::runtime_error("expected one " + std::string(typeid(T).name()));
    return *found[0];
}

// Gives nullptr both when no object has that name and when it has no context view, so callers
// check the result before using it.
ioc::Context* contextOf(std::string_view bootstrap) {
    engine::GameObject* found = nullptr;
    engine::GameObject::visitAll(
        [&](engine::GameObject& o) {
            if (o.name() == bootstrap) found = &o;
            return found == nullptr;
        },
        true);
    auto* view = found ? found->getComponent<ioc::SceneContextView>() : nullptr;
    return view ? view->context() : nullptr;
}

TEST(FirstSceneTest, EveryModuleWakesIntoItsOwnContextAfterTheRoot) {
    // Declared before the runtime so that it is destroyed after it: the host's folders still exist
    // while the runtime shuts down.
    TempFolder folder;
    engine::Runtime runtime;
    runtime.application().setPersistentDataPath(folder / "data");
    // The host is running before the login scene loads, so the modules find it ready when they
    // wake.
    runtime.service<hosting::Host>().start({.dataFolder = folder / "data",
                                            .keyFolder = folder / "keys",
                                            .backendFolder = folder / "server",
                                            .passwordHashing = localbackend::PasswordHasher::Strength::Minimal});
    runtime.scenes().registerScene("SceneA", [](engine::Scene&) { engine::GameObject::create("A"); });
    runtime.scenes().registerScene("_LoginScene", [](engine::Scene&) {
        // The main module comes first because its root object is handed to the next two builders.
        // Views placed under that root join the root context, while the modules built after them
        // bring their own.
        engine::GameObject& root = main::buildMainModule();
        fallback::buildFallBackView(&root);
        notification::buildFailureMessageView(&root);
        async::buildAsyncModule(nullptr, async::SceneSettings{{"SceneA"}});
        spalsh::buildSplashModule();
        uirootmanager::buildUIRootManagerModule();
        sessionExpire::v2::buildSessionExpiredModule();
        internethandler::buildInternetHandlerModule();
        internethandler::buildNoInternetConnection();
    });
    ASSERT_NE(runtime.scenes().loadScene("_LoginScene"), nullptr);

    // The first context must be the main module's, which shows that the root woke before the
    // others although all were built in one go.
    ioc::Context* rootContext = ioc::Context::first();
    ASSERT_NE(rootContext, nullptr);
    EXPECT_EQ(rootContext, contextOf("MainBootStrap"));
    EXPECT_EQ(only<fallback::FallBackView>().context(), rootContext);
    EXPECT_EQ(only<notification::FailureMessageView>().context(), rootContext);

    struct Expect {
        // Borrowed from the scene, which stays loaded for the whole test.
        ioc::View* view;
        const char* bootstrap;
    };
    // The last two entries name the same bootstrap: the no-internet popup is built by a separate
    // call but must still end up in the internet handler's context.
    for (const Expect& e : {Expect{&only<async::AsyncLoaderView>(), "AsyncLoaderBootStrap"},
                            Expect{&only<spalsh::SplashView>(), "SplashBootStrap"},
                            Expect{&only<uirootmanager::UIRootManagerView>(), "UIRootManagerBootStrap"},
                            Expect{&only<sessionExpire::v2::SessionExpiredView>(), "SesssionExpiredBootStrap"},
                            Expect{&only<internethandler::InternetHandlerView>(), "InternetHandlerBootStrap"},
                            Expect{&only<internethandler::InternetErrorPopupView>(), "InternetHandlerBootStrap"}}) {
        ioc::Context* context = contextOf(e.bootstrap);
        ASSERT_NE(context, nullptr) << e.bootstrap;
        EXPECT_EQ(e.view->context(), context) << e.bootstrap;
        // A view can sit in the right context and still have nothing driving it, so its mediator
        // is checked as well.
        EXPECT_NE(e.view->mediator(), nullptr) << e.bootstrap;
        EXPECT_TRUE(context->validate().empty()) << e.bootstrap;
    }

    // The hidden displays start hidden.
    EXPECT_FALSE(only<spalsh::SplashView>().gameObject().activeSelf());
    // `only` finds these views although they are inactive, so the check cannot pass just because a
    // display is absent.
    EXPECT_FALSE(only<internethandler::InternetErrorPopupView>().gameObject().activeSelf());

    // And the sign-in list runs through the composed modules.
    rootContext->injectionBinder().get<async::InitializeScenesSignal>()->dispatch();
    runtime.run(4, 1.f / 60.f);
    EXPECT_NE(runtime.scenes().sceneByName("SceneA"), nullptr);
    EXPECT_EQ(rootContext->injectionBinder().get<async::IGameStateHandler>()->CurrentState(),
              gamemodels::States::GameState);
}

}  // namespace
