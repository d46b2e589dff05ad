/*
 * Sets the runtime's network reachability, steps frames and reads whether two objects are showing.
 * The indicator follows reachability directly, while the error popup depends on a check that a
 * resume of the application starts. One resume gives one report, online or offline, and later
 * changes go unnoticed until the next resume. The popup can also be opened by its signal or a
 * direct call, and its buttons retry or quit.
 */
#include "internethandler/InternetHandlerView.h"

#include <gtest/gtest.h>

#include "RootFixture.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "internethandler/InternetErrorPopupView.h"
#include "internethandler/InternetHandlerBootStrap.h"
#include "internethandler/InternetHandlerSignals.h"

namespace {

using namespace com::tarnwickgames;
using engine::NetworkReachability;

class InternetHandlerTest : public testsupport::RootFixture {
protected:
    InternetHandlerTest() {
        auto& module = internethandler::buildInternetHandlerModule();
        popup = module.findChild("InternetErrorCanvas/InternetErrorPopup");
        indicator = internethandler::buildNoInternetConnection().findChild("NoInternetPopUp");
        frames(2);
    }

    void online(bool reachable) {
        runtime.application().setInternetReachability(reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                                 : NetworkReachability::NotReachable);
    }
    void resume() {
        // A pause has to come first so that the second call is a real return to the foreground,
        // the event that arms the check.
        runtime.notifyPause(true);
        runtime.notifyPause(false);
    }
    void retry() { popup->findChild("Body/RetryButton")->getComponent<engine::Button>()->press(); }
    std::string popupText() { return popup->findChild("Body/ErrorText")->getComponent<engine::Text>()->text(); }

    engine::GameObject* popup = nullptr;
    engine::GameObject* indicator = nullptr;
};

TEST_F(InternetHandlerTest, UnarmedPollerShowsNothingWhileTheIndicatorFollowsEveryFrame) {
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->activeSelf());
    online(false);
    // Being offline is not enough to open the popup, since no resume has happened yet.
    frames(5);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(indicator->activeSelf());
    online(true);
    frames(1);
    EXPECT_FALSE(indicator->activeSelf());
}

TEST_F(InternetHandlerTest, AResumeWhileOfflineOpensThePopupAndOnlineClosesIt) {
    online(false);
    resume();
    frames(5);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(popupText(), "No internet connection");

    // Reported once: the poller idles until the next arming, so coming back online shows nothing yet.
    online(true);
    frames(5);
    EXPECT_TRUE(popup->activeSelf());
    resume();
    frames(5);
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(InternetHandlerTest, RetryWhileOfflineHidesAndBringsThePopupBack) {
    online(false);
    resume();
    frames(5);
    ASSERT_TRUE(popup->activeSelf());
    // Retry hides the popup at once and checks again after a short delay. The popup returns while
    // still offline and stays hidden once the network is back.
    retry();
    EXPECT_FALSE(popup->activeSelf());
    frames(4);  // more than 0.05 s
    EXPECT_TRUE(popup->activeSelf());

    online(true);
    retry();
    frames(10);
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(InternetHandlerTest, GoingOfflineAfterAnOnlineReportStaysQuiet) {
    // This resume is used up by an online report, so the loss of network that follows raises no
    // popup.
    resume();
    frames(5);
    online(false);
    frames(10);
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(InternetHandlerTest, ThePopupSignalShowsATextUnlessThePopupIsUp) {
    auto* view = popup->getComponent<internethandler::InternetErrorPopupView>();
    // Taken from the view's own context, so the dispatch reaches the signal instance that this
    // popup listens to.
    auto& signal = *view->context()->injectionBinder().get<internethandler::ShowInternetErrorPopupSignal>();
    signal.dispatch("Server unreachable");
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(popupText(), "Server unreachable");
    // While the popup is up, a second text is dropped, neither replacing the first nor waiting its
    // turn.
    signal.dispatch("Other");
    EXPECT_EQ(popupText(), "Server unreachable");
}

TEST_F(InternetHandlerTest, CloseQuitsTheApplication) {
    auto* view = popup->getComponent<internethandler::InternetErrorPopupView>();
    // Opens the popup directly, so the close button can be tested without any network change or
    // resume.
    view->Show("No internet connection");
    popup->findChild("Body/CloseButton")->getComponent<engine::Button>()->press();
    EXPECT_TRUE(runtime.application().quitRequested());
}

}  // namespace
