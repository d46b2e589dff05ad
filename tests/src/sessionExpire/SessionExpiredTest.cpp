/*
 * Checks how an expired session is shown and left again. An expired answer or a canvas signal
 * raises the panel; pressing re-login hides it, asks for the login panel and unloads the main menu
 * behind a loader splash. The fixture loads a main menu first, so there is something to unload,
 * and records login requests and splashes for the tests to compare. The panel and the login
 * request change within the dispatch, while scene changes need a few frames.
 */
#include "sessionExpire/SessionExpiredView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RootFixture.h"
#include "async/AsyncLoaderBootStrap.h"
#include "backend/Document.h"
#include "common/FunctionTimer.h"
#include "login/LoginSignals.h"
#include "common/SessionExpiry.h"
#include "common/UIPanelTracker.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "sessionExpire/SesssionExpiredBootStrap.h"

namespace {

using namespace com::tarnwickgames;
using mainmenu::v2::CanvasType;

class LoginPanelContext : public ioc::Context {
protected:
    // Bound across contexts, so that the session module, the fixture's listener and the tests
    // share one signal.
    void mapBindings() override {
        injectionBinder().bind<login::OnEnableLoginPanelSignal>().toSingleton().crossContext();
    }
};

class SessionExpiredTest : public testsupport::RootFixture {
protected:
    // The order matters: the menu scene is registered before it is loaded, and the login context
    // exists before its signal is fetched for the listener.
    SessionExpiredTest() {
        runtime.scenes().registerScene("_MainMenu", [](engine::Scene&) { engine::GameObject::create("Menu"); });
        async::buildAsyncModule();
        loginPanel = ioc::makeContext<LoginPanelContext>();
        loginRequests = get<login::OnEnableLoginPanelSignal>()->scoped(
            [this](const bool& show) { loginPanelShown.push_back(show); });
        auto& module = sessionExpire::v2::buildSessionExpiredModule();
        view = module.findChild("SessionExpiredCanvas")->getComponent<sessionExpire::v2::SessionExpiredView>();
        get<async::LoadSceneSignal>()->dispatch(async::SceneType::MainMenu, async::SceneLoadType::Load);
        frames(4);
    }
    // The timers are reached through static calls and do not belong to the fixture, so they are
    // removed here to keep one test's timers out of the next.
    ~SessionExpiredTest() override { common::FunctionTimer::DestroyAll(); }

    void canvas(CanvasType type, bool show) { get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(type, show); }
    bool panelShown() const { return view->m_mainPanel->activeSelf(); }
    bool menuLoaded() { return runtime.scenes().sceneByName("_MainMenu") != nullptr; }

    std::unique_ptr<ioc::Context> loginPanel;
    ioc::ScopedListener loginRequests;
    std::vector<bool> loginPanelShown;
    sessionExpire::v2::SessionExpiredView* view = nullptr;
};

// The check reports the expired session both times; the second report must neither toggle the
// panel off nor fail because it is already up.
TEST_F(SessionExpiredTest, TwoExpiredAnswersShowThePanelOnce) {
    ASSERT_FALSE(panelShown());
    const auto failure = backend::Document::parse(R"({"authentication":"NOTAUTHORIZED"})");
    auto& signal = *get<mainmenu::v2::UICanvasTypeSignal>();
    EXPECT_TRUE(common::checkSessionExpiry(failure, signal));
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(common::checkSessionExpiry(failure, signal));
    EXPECT_TRUE(panelShown());
}

// Only a signal of the panel's own type moves it: showing the menu or hiding the deck leaves it
// up.
TEST_F(SessionExpiredTest, OtherScreensLeaveThePanelAlone) {
    canvas(CanvasType::SessionExpired, true);
    canvas(CanvasType::MainMenu, true);
    canvas(CanvasType::Deck, false);
    EXPECT_TRUE(panelShown());
    canvas(CanvasType::SessionExpired, false);
    EXPECT_FALSE(panelShown());
}

TEST_F(SessionExpiredTest, ReloginShowsTheLoginPanelAndUnloadsTheMainMenu) {
    ASSERT_TRUE(menuLoaded());
    // Gives the tracker a panel, so that hasPanels() being false at the end proves that re-login
    // cleared it.
    common::UIPanelTracker::SetSelected(7);
    canvas(CanvasType::SessionExpired, true);
    // Drops the splashes recorded so far, including those from loading the menu in the setup.
    splashes.clear();

    view->m_reLogin->press();
    EXPECT_EQ(loginPanelShown, std::vector<bool>{true});
    // The panel does not stay over the login panel.
    EXPECT_FALSE(panelShown());
    frames(3);
    EXPECT_FALSE(menuLoaded());
    EXPECT_FALSE(common::UIPanelTracker::hasPanels());
    // The loader splash goes up once and comes down once, in that order.
    EXPECT_EQ(splashes, (std::vector<Splash>{{spalsh::SplashType::SplashLoader, true},
                                             {spalsh::SplashType::SplashLoader, false}}));
}

TEST_F(SessionExpiredTest, ASignInThatLoadsTheMenuAtOnceFindsTheOldOneGone) {
    // The login panel signs in from the saved record and asks for the menu in the same dispatch.
    auto reload = get<login::OnEnableLoginPanelSignal>()->scoped([this](const bool& show) {
        if (show) get<async::LoadSceneSignal>()->dispatch(async::SceneType::MainMenu, async::SceneLoadType::LoadAdditive);
    });
    engine::GameObject* oldMenu = engine::GameObject::find("Menu");
    ASSERT_NE(oldMenu, nullptr);
    // The Ref turns false once the object is destroyed, which a raw pointer could not tell. It is
    // how the old menu is told from a new one of the same name.
    engine::Ref<engine::GameObject> old(oldMenu);
    canvas(CanvasType::SessionExpired, true);
    view->m_reLogin->press();
    frames(8);
    int menus = 0;
    // Each comparison adds 0 or 1. Exactly one menu must remain: 0 would mean the unload took the
    // new one, 2 that the old one stayed.
    for (int i = 0; i < runtime.scenes().sceneCount(); ++i) menus += runtime.scenes().sceneAt(i).name() == "_MainMenu";
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(old) << "the old menu's objects stay";
    EXPECT_NE(engine::GameObject::find("Menu"), nullptr);
}

TEST_F(SessionExpiredTest, PressingReloginTwiceAsksTwice) {
    canvas(CanvasType::SessionExpired, true);
    splashes.clear();
    // The handler is called directly, as the first call already hides the panel that holds the
    // button. Nothing swallows the second call: it asks for the login panel and raises the splash
    // again.
    view->onReLoginClick();
    view->onReLoginClick();
    EXPECT_EQ(loginPanelShown, (std::vector<bool>{true, true}));
    EXPECT_EQ(std::count(splashes.begin(), splashes.end(), Splash{spalsh::SplashType::SplashLoader, true}), 2);
    frames(3);
    EXPECT_FALSE(menuLoaded());
}

}  // namespace
