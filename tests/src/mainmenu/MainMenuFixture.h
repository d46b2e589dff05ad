#pragma once
// The hub on the embedded backend: the root context, stand-ins for the shared signals of the login
// and scene-loader modules, a signed-in player whose record fills the player model, and the
// main-menu module built at the scene root. Records every match request and scene request.

#include <string>
#include <vector>

#include "RootFixture.h"
#include "ShellStandIn.h"
#include "async/AsyncSignals.h"
#include "data/IPlayer.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "game/v2/IMatchInfo.h"
#include "login/LoginSignals.h"
#include "mainmenu/MainMenuBootStrap.h"
#include "mainmenu/MainMenuMediator.h"
#include "mainmenu/MainMenuView.h"
#include "matchmaking/MatchMakingRequestObject.h"

namespace mainmenutest {

using namespace com::tarnwickgames;

using testsupport::ShellStandInContext;

class MainMenuFixture : public testsupport::RootFixture {
protected:
    MainMenuFixture() {
        shell = ioc::makeContext<ShellStandInContext>();
        listeners.push_back(get<matchmaking::OnShowMatchMakingSignal>()->scoped(
            [this](const matchmaking::MatchMakingRequestObject& r) { matches.push_back(r); }));
        listeners.push_back(get<async::LoadSceneSignal>()->scoped(
            [this](const async::SceneType& t, const async::SceneLoadType& l) { sceneRequests.emplace_back(t, l); }));
        listeners.push_back(get<login::OnEnableLoginPanelSignal>()->scoped(
            [this](const bool& show) { loginPanels.push_back(show); }));
    }

    // Signs in, loads the player record into the model, then builds the hub.
    void start(const std::function<void(nlohmann::json& record)>& editRecord = {}) {
        signIn();
        // The edit has to come before fillPlayer(), which copies the record into the model. A
        // change to record() after start() alters the backend only, and tests use that to make the
        // two disagree.
        if (editRecord) editRecord(record());
        fillPlayer();
        mainmenu::buildMainMenuScene();
        frames(1);
    }

    // The signed-in player's stored record on the embedded backend.
    nlohmann::json& record() {
        // Returns a reference into the backend's live state, so writing to it changes what the
        // next request sees. Call signIn() first: the helper reads the first player and expects
        // there to be just one.
        auto& players = runtime.service<hosting::Host>().localBackend()->state()["players"];
        EXPECT_EQ(players.size(), 1u);
        return players.begin().value();
    }

    void fillPlayer() {
        const backend::Response answer = call(backend::Request::event("GetPlayerInfo"));
        // A failed ASSERT leaves only this function; the caller goes on with an unfilled player
        // model.
        ASSERT_FALSE(answer.hasErrors());
        get<data::IPlayer>()->fill(answer.scriptData().value().at("playerInfo"));
    }

    engine::GameObject& object(std::string_view path) {
        engine::GameObject* root = engine::GameObject::find("MainMenuBootStrap");
        EXPECT_NE(root, nullptr);
        engine::GameObject* found = root ? root->findChild(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // Takes the parents into account, so a widget under a hidden panel is not visible. A path that
    // does not exist is a test failure, not a false.
    bool visible(std::string_view path) { return object(path).activeInHierarchy(); }
    void press(std::string_view path) { object(path).getComponent<engine::Button>()->press(); }
    std::string text(std::string_view path) { return object(path).getComponent<engine::Text>()->text(); }

    mainmenu::MainMenuView& view() { return *object("MainMenuCanvas/MainMenuView").getComponent<mainmenu::MainMenuView>(); }
    // The cast is unchecked and relies on the view being paired with a MainMenuMediator, which
    // needs the scene to be built.
    mainmenu::MainMenuMediator& mediator() { return *static_cast<mainmenu::MainMenuMediator*>(view().mediator()); }
    engine::Preferences& prefs() { return runtime.preferences(); }

    static constexpr const char* hub = "MainMenuCanvas/MainMenuView/MainPanel";
    // Ends with a slash so that a button name can be appended directly; hub and offer do not, and
    // their users add it.
    static constexpr const char* buttons = "MainMenuCanvas/MainMenuView/MainPanel/MenuButtons/";
    static constexpr const char* offer = "MainMenuCanvas/MainMenuView/ConfirmationPopup";

    // Declared before the listeners and therefore destroyed after them, so they let go while the
    // context with the signals still exists.
    std::unique_ptr<ioc::Context> shell;
    std::vector<ioc::ScopedListener> listeners;
    std::vector<matchmaking::MatchMakingRequestObject> matches;
    std::vector<std::pair<async::SceneType, async::SceneLoadType>> sceneRequests;
    std::vector<bool> loginPanels;
};

// The expected practice request: every field at its default except isNetPractice, for comparison
// with a whole recorded request.
inline matchmaking::MatchMakingRequestObject practice() {
    matchmaking::MatchMakingRequestObject r;
    r.isNetPractice = true;
    return r;
}

}  // namespace mainmenutest
