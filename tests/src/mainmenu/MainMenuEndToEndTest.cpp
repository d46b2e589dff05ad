// The client's first scene as the executable composes it, with the hub as "_MainMenu", on the
// embedded backend: a fresh start signs in as a guest, reaches the hub and starts a practice match.

#include <gtest/gtest.h>

#include "App.h"
#include "TempFolder.h"
#include "common/GameConstants.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "hosting/Host.h"
#include "ioc/Context.h"
#include "mainmenu/MainMenuBootStrap.h"
#include "matchmaking/MatchMakingRequestObject.h"

namespace mainmenutest {
namespace {

using namespace com::tarnwickgames;

// Runs without the shared fixture, so the test itself sets up the data folder, the backend host
// and the scenes before it loads the login scene.
TEST(MainMenuEndToEnd, GuestReachesTheHubAndStartsAPracticeMatch) {
    TempFolder folder;
    engine::Runtime runtime;
    runtime.application().setPersistentDataPath(folder / "data");
    std::filesystem::create_directories(folder / "data");
    // The host starts before the first scene loads, since the guest sign-in needs its backend.
    // Minimal hashing strength keeps password work short in the test.
    runtime.service<hosting::Host>().start({.dataFolder = folder / "data",
                                            .keyFolder = folder / "keys",
                                            .backendFolder = folder / "server",
                                            .passwordHashing = localbackend::PasswordHasher::Strength::Minimal});
    app::App::registerScenes(runtime);
    // The hub's builder is registered under the main-menu scene name, so the change of scene after
    // sign-in builds the real hub.
    runtime.scenes().registerScene(std::string(common::GameConstants::MainMenuScene),
                                   [](engine::Scene&) { mainmenu::buildMainMenuScene(); });
    ASSERT_NE(runtime.scenes().loadScene(common::GameConstants::LoginScene), nullptr);

    engine::GameObject* hub = nullptr;
    // Waits for at most 900 steps of 1/60 s, which is 15 simulated seconds, and stops as soon as
    // the hub object exists.
    for (int frame = 0; frame < 900 && hub == nullptr; ++frame) {
        runtime.step(1.f / 60.f);
        hub = engine::GameObject::find("MainMenuBootStrap");
    }
    ASSERT_NE(hub, nullptr) << "the hub never loaded";
    // One more step gives the new hub a full frame before its header is read.
    runtime.step(1.f / 60.f);
    engine::GameObject* name = hub->findChild("MainMenuCanvas/MainMenuView/MainPanel/Header/PlayerName");
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->getComponent<engine::Text>()->text().empty());

    std::vector<matchmaking::MatchMakingRequestObject> requests;
    // With no fixture to ask, the signal is taken from the first context, the same shared one the
    // hub dispatches on.
    auto listener = ioc::Context::first()->injectionBinder().get<matchmaking::OnShowMatchMakingSignal>()->scoped(
        [&](const matchmaking::MatchMakingRequestObject& r) { requests.push_back(r); });
    engine::GameObject* practice = hub->findChild("MainMenuCanvas/MainMenuView/MainPanel/MenuButtons/NetPracticeButton");
    ASSERT_NE(practice, nullptr);
    // press() is called on the component and not through a tap, so the test checks separately that
    // a player could see the button.
    ASSERT_TRUE(practice->activeInHierarchy());
    practice->getComponent<engine::Button>()->press();
    // No step runs after the press: the request must be dispatched during the press itself.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].isNetPractice);
    EXPECT_FALSE(requests[0].isChallengeFriends);
    EXPECT_TRUE(requests[0].tournmentId.empty());
}

}  // namespace
}  // namespace mainmenutest
