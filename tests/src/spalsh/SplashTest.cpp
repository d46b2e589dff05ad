/*
 * Drives the loading overlay through its signals and reads the result from the view's widgets and
 * the "IsSpinner" preference. The fixture sets up a clock that the tests move by hand, then a
 * context that shares the login panel signal, then the splash module, and last looks up the view.
 * A test usually fills the player record, dispatches a splash type with show or hide, and steps
 * the runtime when a fade or countdown has to advance. Progress values take a second path, moving
 * the bar and changing the tip according to the clock.
 */
#include "spalsh/SplashView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "RootFixture.h"
#include "async/AsyncSignals.h"
#include "login/LoginSignals.h"
#include "data/IPlayer.h"
#include "data/PlayerObject.h"
#include "engine/CanvasGroup.h"
#include "engine/Preferences.h"
#include "spalsh/SplashBootStrap.h"

namespace {

using namespace com::tarnwickgames;
using spalsh::SplashType;
using std::chrono::seconds;

// The callback returns false as soon as a match is stored, to end the walk at the first one. A
// missing object throws, because the caller gets a reference and the ASSERT macros can't be used
// in the fixture's constructor.
engine::GameObject& findAny(std::string_view name) {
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

// Stands in for the login context: shares the login panel signal.
class LoginPanelContext : public ioc::Context {
protected:
    void mapBindings() override {
        // A single shared instance is needed because the relogin test compares signals by pointer.
        injectionBinder().bind<login::OnEnableLoginPanelSignal>().toSingleton().crossContext();
    }
};

class SplashTest : public testsupport::RootFixture {
protected:
    SplashTest() {
        // The lambda reads the member on each call, so a test moves the clock just by adding to
        // it.
        runtime.time().setWallClock([this] { return now; });
        loginPanel = ioc::makeContext<LoginPanelContext>();
        // Fetched before the splash module adds its own binding, so later checks have the original
        // instance to compare with.
        sharedLoginSignal = get<login::OnEnableLoginPanelSignal>();
        spalsh::buildSplashModule();
        view = findAny("SplashCanvas").getComponent<spalsh::SplashView>();
    }

    void player(const std::string& type, std::vector<std::string> tips = {}) {
        data::PlayerObject record;
        record.meta.playerType = type;
        record.proTipsList = std::move(tips);
        get<data::IPlayer>()->Init(record);
    }
    void splash(SplashType type, bool show) { get<spalsh::EnableSplashSignal>()->dispatch(type, show); }
    void progress(float value) { get<async::ProgressValueStatusSignal>()->dispatch(value); }
    engine::GameObject& overlay() { return view->gameObject(); }
    // Reads 1 after the spinner is shown and 2 after it is hidden.
    int isSpinner() { return runtime.preferences().getInt("IsSpinner"); }
    std::string tip() { return view->proTipTypeText->text(); }

    // A wall clock on a whole minute.
    std::chrono::system_clock::time_point now{std::chrono::minutes(29'000'000)};
    std::unique_ptr<ioc::Context> loginPanel;
    std::shared_ptr<login::OnEnableLoginPanelSignal> sharedLoginSignal;
    spalsh::SplashView* view = nullptr;
};

TEST_F(SplashTest, StartsHiddenAndRegistered) {
    EXPECT_FALSE(overlay().activeSelf());
    // Being hidden must not keep the view from getting its mediator.
    EXPECT_NE(view->mediator(), nullptr);
}

TEST_F(SplashTest, StatusTextFollowsThePlayerTypeAndTheGuestRelogin) {
    struct Case {
        const char* type;
        int reLogin;
        const char* text;
    };
    // A guest gets the loading text unless the relogin flag is 1. The last row has the flag at 0
    // and still gets the login text, so there the player type alone decides.
    for (const Case& c : {Case{"STORE_GUEST_PLAYER", 0, "Loading...."}, Case{"STORE_GUEST_PLAYER", 1, "Logging...."},
                          Case{"STORES_FREE_PLAYER", 0, "Logging...."}}) {
        player(c.type);
        runtime.preferences().setInt("isguestReLogin", c.reLogin);
        // The loader is never hidden between rows, so showing it again must refresh the text. The
        // record and the flag have to be set before this call.
        splash(SplashType::SplashLoader, true);
        EXPECT_EQ(view->m_descriptionText->text(), c.text) << c.type << " " << c.reLogin;
        EXPECT_TRUE(overlay().activeSelf());
        EXPECT_TRUE(view->m_splash->activeSelf());
        EXPECT_FLOAT_EQ(view->m_slider->maxValue(), 100.f);
    }
}

TEST_F(SplashTest, HidingTheSpinnerHidesTheWholeOverlayAndMarksIt) {
    splash(SplashType::Spinner, true);
    EXPECT_EQ(isSpinner(), 1);
    EXPECT_TRUE(view->m_spinner->activeSelf());
    splash(SplashType::SplashLoader, true);
    // The loader was the last thing shown, yet hiding the spinner takes it away with the overlay.
    splash(SplashType::Spinner, false);
    EXPECT_EQ(isSpinner(), 2);
    EXPECT_FALSE(overlay().activeSelf());
    EXPECT_FALSE(view->m_spinner->activeSelf());
}

TEST_F(SplashTest, ShowingTheLoaderDuringItsFadeKeepsItShown) {
    splash(SplashType::SplashLoader, true);
    splash(SplashType::SplashLoader, false);
    // Twenty steps are a third of a second, enough for the alpha to have dropped below 1. The
    // sixty steps after the new request give a fade that was left running the time to hide the
    // loader.
    runtime.run(20, 1.f / 60.f);
    EXPECT_LT(view->canvasGroup()->alpha(), 1.f);
    splash(SplashType::SplashLoader, true);
    runtime.run(60, 1.f / 60.f);
    EXPECT_TRUE(overlay().activeSelf());
    EXPECT_TRUE(view->m_splash->activeSelf());
    EXPECT_FLOAT_EQ(view->canvasGroup()->alpha(), 1.f);
}

// Here the overlay must outlive the fade while the loader inside it still goes, so the end of the
// fade can't simply switch everything off.
TEST_F(SplashTest, TheSpinnerDuringTheLoadersFadeKeepsOnlyTheSpinner) {
    splash(SplashType::SplashLoader, true);
    splash(SplashType::SplashLoader, false);
    runtime.run(20, 1.f / 60.f);
    splash(SplashType::Spinner, true);
    runtime.run(60, 1.f / 60.f);
    EXPECT_TRUE(overlay().activeSelf());
    EXPECT_TRUE(view->m_spinner->activeSelf());
    EXPECT_FALSE(view->m_splash->activeSelf());
}

TEST_F(SplashTest, ProgressMovesTheBarAndRotatesTipsBySecondsComponent) {
    player("STORES_FREE_PLAYER", {"tip one", "tip two"});
    splash(SplashType::SplashLoader, true);

    // Before the first tip the clock's own seconds count: on a whole minute that is 0.
    progress(50.f);
    EXPECT_FLOAT_EQ(view->m_slider->value(), 50.f);
    EXPECT_EQ(tip(), "");
    now += seconds(4);
    progress(60.f);
    EXPECT_EQ(tip(), "tip one");

    // 1 min 2 s later the seconds component is 2: no new tip.
    now += seconds(62);
    // The refused call must not restart the measurement: the next step adds 2 seconds to these 62,
    // and the resulting 64 leave a seconds component of 4, which brings the second tip.
    progress(70.f);
    EXPECT_EQ(tip(), "tip one");
    now += seconds(2);  // 1 min 4 s
    progress(80.f);
    EXPECT_EQ(tip(), "tip two");
    now += seconds(5);
    progress(90.f);
    EXPECT_EQ(tip(), "tip one");  // wrapped
}

// Calling the view directly leaves the clock out of it. Three calls use up the three tips, so the
// next position lies beyond a list of one, which must start over at "x". An empty list leaves the
// last text standing.
TEST_F(SplashTest, AShorterOrEmptyTipListNeverReadsPastItsEnd) {
    player("STORES_FREE_PLAYER", {"a", "b", "c"});
    view->ShowProtipslist({"a", "b", "c"});
    view->ShowProtipslist({"a", "b", "c"});
    view->ShowProtipslist({"a", "b", "c"});
    EXPECT_EQ(tip(), "c");
    view->ShowProtipslist({"x"});
    EXPECT_EQ(tip(), "x");
    view->ShowProtipslist({});
    EXPECT_EQ(tip(), "x");
}

TEST_F(SplashTest, ReloginUsesAPrivateSignalAndKeepsTheSharedOne) {
    int shared = 0;
    auto listener = sharedLoginSignal->scoped([&](const bool&) { ++shared; });
    // The splash's own binding shadows the shared one without removing it.
    ASSERT_TRUE(injector().has<login::OnEnableLoginPanelSignal>());
    EXPECT_EQ(get<login::OnEnableLoginPanelSignal>(), sharedLoginSignal);
    ASSERT_NE(view->onEnableLoginPanelSignal, nullptr);
    EXPECT_NE(view->onEnableLoginPanelSignal, sharedLoginSignal);

    std::vector<bool> privateRequests;
    auto own = view->onEnableLoginPanelSignal->scoped([&](const bool& show) { privateRequests.push_back(show); });
    splash(SplashType::SplashLoader, true);
    // The button's holder is switched on by hand, which spares the test the countdown.
    view->m_relogin->setActive(true);
    view->m_reloginBtn->press();
    // One press sends exactly one true on the private signal, and the count of zero below shows
    // that the shared signal heard nothing.
    EXPECT_EQ(privateRequests, std::vector<bool>{true});
    EXPECT_FALSE(view->m_relogin->activeSelf());
    EXPECT_EQ(shared, 0);
}

TEST_F(SplashTest, ReloginCountdownShowsTheButtonAfterThirtySeconds) {
    splash(SplashType::SplashLoader, true);
    view->StartTimerView();
    // Steps of one second check both sides of the limit: still hidden after 29, shown after 31.
    runtime.run(29, 1.f);
    EXPECT_FALSE(view->m_relogin->activeSelf());
    runtime.run(2, 1.f);
    EXPECT_TRUE(view->m_relogin->activeSelf());
}

}  // namespace
