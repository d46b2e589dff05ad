/*
 * Exercises the two kinds of notice a player sees: a toast that hides itself after one second, and
 * a banner that stays until it is closed or its screens are gone. Both are driven by signals, and
 * time moves in fixed steps, so what shows can be checked at chosen moments. The toast is built
 * with every test here, while the banner's module is built by the tests that need it, after a
 * context that supplies its signal.
 */
#include "notification/FailureMessageView.h"

#include <gtest/gtest.h>

#include <string>

#include "RootFixture.h"
#include "async/AsyncLoaderBootStrap.h"
#include "async/AsyncSignals.h"
#include "common/FunctionTimer.h"
#include "data/IPlayer.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "notification/FailureMessageMediator.h"
#include "notification/NotificationBootStrap.h"
#include "notification/NotificationView.h"
#include "notification/SendFailureMessageSignal.h"
#include "login/LoginSignals.h"

namespace {

using namespace com::tarnwickgames;
using notification::FailureMessageView;

// Ten of these steps make up the toast's one second.
constexpr float kFrame = 0.1f;

class ToastTest : public testsupport::RootFixture {
protected:
    ToastTest() {
        // As the root context pairs them.
        root().mediationBinder().bind<FailureMessageView>().to<notification::FailureMessageMediator>();
        // The view is built after the binding above, so that its mediator is known by then. The
        // pointer kept here does not own the view.
        toast = notification::buildFailureMessageView().getComponent<FailureMessageView>();
    }
    // Timers are held statically, so a countdown still running would otherwise outlive this test's
    // view.
    ~ToastTest() override { common::FunctionTimer::DestroyAll(); }

    void message(const std::string& text) { get<notification::SendFailureMessageSignal>()->dispatch(text); }
    void run(float seconds) {
        // The small margin absorbs float rounding: 0.8 s must give eight steps, and a sum that
        // falls just short of 0.8 would add a ninth.
        for (float t = 0.f; t < seconds - 1e-4f; t += kFrame) runtime.step(kFrame);
    }
    bool shown() const { return toast->m_mainPanel->activeSelf(); }
    std::string text() const { return toast->m_responseText->text(); }
    engine::Color colour() const { return toast->m_responseText->color(); }

    FailureMessageView* toast = nullptr;
};

TEST_F(ToastTest, AMessageShowsForOneSecondInRed) {
    ASSERT_FALSE(shown());
    message("Wrong password");
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), "Wrong password");
    EXPECT_EQ(colour(), FailureMessageView::kFailure);
    run(0.8f);
    EXPECT_TRUE(shown());
    // 1.2 s in all since the message, so the toast has gone.
    run(0.4f);
    EXPECT_FALSE(shown());
    EXPECT_EQ(text(), "");
}

TEST_F(ToastTest, ASecondMessageGetsAFullSecond) {
    message("first");
    run(0.6f);
    message("second");
    // 1.4 s after the first message but 0.8 s after the second. If the first countdown still ran,
    // it would have hidden the toast 0.4 s after the second message.
    run(0.8f);
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), "second");
    run(0.4f);
    EXPECT_FALSE(shown());
}

// The colour comes from the player's registration flag, read again at each message. The texts
// contradict the colours on purpose, to show that the wording has no say.
TEST_F(ToastTest, TheColourFollowsTheRegistrationFlagAtEachMessage) {
    get<data::IPlayer>()->setIsRegisterSucess(true);
    message("Registration failed");  // the text does not matter
    EXPECT_EQ(colour(), FailureMessageView::kSuccess);
    get<data::IPlayer>()->setIsRegisterSucess(false);
    message("Welcome");
    EXPECT_EQ(colour(), FailureMessageView::kFailure);
}

// The toast's countdown must survive the unloading of a scene that does not hold it; if it were
// lost, the toast would stay up for good.
TEST_F(ToastTest, UnloadingAnotherSceneLeavesTheToastsCountdown) {
    runtime.scenes().registerScene("GamePlay", [](engine::Scene&) { engine::GameObject::create("Board"); });
    async::buildAsyncModule();
    get<async::LoadSceneSignal>()->dispatch(async::SceneType::Game, async::SceneLoadType::Load);
    // Gives the load time to finish, which the check below confirms before the message is sent.
    run(0.4f);
    ASSERT_NE(runtime.scenes().sceneByName("GamePlay"), nullptr);

    message("Connection lost");
    get<async::LoadSceneSignal>()->dispatch(async::SceneType::Game, async::SceneLoadType::Unload);
    // Long enough for the unload and well short of the toast's second, so the toast must still
    // show.
    run(0.3f);
    ASSERT_EQ(runtime.scenes().sceneByName("GamePlay"), nullptr);
    EXPECT_TRUE(shown());
    // 1.3 s after the message: the countdown has run to its end.
    run(1.f);
    EXPECT_FALSE(shown());
}

// Stands in for the login context: shares the banner's signal.
class BannerLoginContext : public ioc::Context {
protected:
    void mapBindings() override {
        // Cross-context, so the signal the tests dispatch is the same one the notification module
        // listens to.
        injectionBinder().bind<login::ShowNotificationSignal>().toSingleton().crossContext();
    }
};

TEST_F(ToastTest, TheBannerShowsAndReplacesItsText) {
    // Built before the notification module, which relies on its signal, and held to the end of the
    // test.
    auto loginStandIn = ioc::makeContext<BannerLoginContext>();
    auto& module = notification::buildNotificationModule();
    auto* banner = module.findChild("NotificationCanvas/NotificationBanner");
    ASSERT_NE(banner, nullptr);
    auto* view = banner->getComponent<notification::NotificationView>();
    EXPECT_FALSE(banner->activeSelf());

    get<login::ShowNotificationSignal>()->dispatch("Please enter your e-mail");
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(view->notificationText->text(), "Please enter your e-mail");
    get<login::ShowNotificationSignal>()->dispatch("Password too short");
    EXPECT_EQ(view->notificationText->text(), "Password too short");
    // Unlike the toast, the banner has no time limit.
    run(5.f);
    EXPECT_TRUE(banner->activeSelf());

    banner->findChild("CloseButton")->getComponent<engine::Button>()->press();
    EXPECT_FALSE(banner->activeSelf());
}

// The banner serves the sign-in screens: it stays while one of them shows and goes once none does,
// so it never covers the screens that follow (the hub's buttons, a match's names and score).
TEST_F(ToastTest, TheBannerGoesWithTheScreensItServes) {
    auto loginStandIn = ioc::makeContext<BannerLoginContext>();
    engine::GameObject& loginCanvas = engine::GameObject::createUi("LoginCanvas");
    engine::GameObject& registerCanvas = engine::GameObject::createUi("RegisterCanvas");
    loginCanvas.setActive(false);
    // The screens listed here are the ones the banner serves; the register screen shows at the
    // start and the login screen does not.
    auto& module = notification::buildNotificationModule(nullptr, {&loginCanvas, &registerCanvas});
    auto* banner = module.findChild("NotificationCanvas/NotificationBanner");
    ASSERT_NE(banner, nullptr);

    get<login::ShowNotificationSignal>()->dispatch("Ready to register");
    run(5.f);
    EXPECT_TRUE(banner->activeSelf()) << "the register form still shows";
    registerCanvas.setActive(false);
    // Both switches happen between frames, so no frame finds both screens hidden. A step in
    // between would close the banner.
    loginCanvas.setActive(true);
    run(1.f);
    EXPECT_TRUE(banner->activeSelf()) << "the login form is a sign-in screen too";

    loginCanvas.setActive(false);  // signed in: the hub comes
    // One step is enough for the banner to notice that no sign-in screen shows.
    runtime.step(kFrame);
    EXPECT_FALSE(banner->activeSelf());
    run(2.f);
    EXPECT_FALSE(banner->activeSelf());

    // A notice for a sign-in screen shown again later shows again.
    registerCanvas.setActive(true);
    get<login::ShowNotificationSignal>()->dispatch("Ready to register");
    run(1.f);
    EXPECT_TRUE(banner->activeSelf());
}

}  // namespace
