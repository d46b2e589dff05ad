/*
 * Gives the friends tests a common way to start the module, reach its objects by path and read
 * what it raised. A test calls start() first, since the module's context and objects do not exist
 * before it; open() then shows the panel through the same canvas signal the client uses. Signals
 * shared by the client are fetched with get(), those of the module with local(). Scoped listeners
 * copy what passes into vectors, which the tests compare afterwards.
 */
#pragma once
// The friends module on a running client: the root context, stand-ins for the login and scene-loader
// signals, a signed-in player whose record fills the player model, and the module built at the scene
// root. Records the friend actions raised, the match requests and the screen signals.

#include <string>
#include <vector>

#include "RootFixture.h"
#include "async/AsyncSignals.h"
#include "data/IPlayer.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "friendchallenge/v2/FriendChallengeBootStrap.h"
#include "friendchallenge/v2/FriendChallengeSignals.h"
#include "friendchallenge/v2/FriendChallengeView.h"
#include "friendchallenge/v2/FriendRequestView.h"
#include "login/LoginSignals.h"
#include "matchmaking/MatchMakingRequestObject.h"

namespace friendstest {

using namespace com::tarnwickgames;
using namespace com::tarnwickgames::friendchallenge::v2;
using mainmenu::v2::CanvasType;

// The bindings are cross-context, so the friends module can resolve these signals although its own
// context does not bind them. Singletons make both sides use the same instance.
class ShellStandInContext : public ioc::Context {
protected:
    void mapBindings() override {
        injectionBinder().bind<login::OnEnableLoginPanelSignal>().toSingleton().crossContext();
        injectionBinder().bind<login::OnEnableRegisterPanelSignal>().toSingleton().crossContext();
        injectionBinder().bind<async::LoadSceneSignal>().toSingleton().crossContext();
    }
};

class FriendsFixture : public testsupport::RootFixture {
protected:
    explicit FriendsFixture(bool scripted = false) : RootFixture(scripted) {
        shell = ioc::makeContext<ShellStandInContext>();
        listeners.push_back(get<matchmaking::OnShowMatchMakingSignal>()->scoped(
            [this](const matchmaking::MatchMakingRequestObject& r) { matches.push_back(r); }));
    }

    // Fills the player model (signed in on the embedded backend unless scripted), then builds the module.
    void start(const std::string& playerType = "STORES_FREE_PLAYER") {
        // With a scripted transport this record is used as it stands. On the embedded backend it
        // is replaced by the signed-in player's own record.
        nlohmann::json info = {{"displayName", "Ada"}, {"playerType", playerType}, {"emailId", "ada@example.com"}};
        if (!transport) {
            signIn();
            const backend::Response answer = call(backend::Request::event("GetPlayerInfo"));
            info = answer.scriptData().value().at("playerInfo");
            // The caller's type overrides the backend's, which is how a test gets a guest without
            // a separate account.
            info["playerType"] = playerType;
        }
        // The player model is filled before the module is built, so that the module starts with a
        // known player.
        get<data::IPlayer>()->fill(info);
        friendchallenge::v2::buildFriendChallengeModule();
        frames(1);
        // The action listener is added after the first frame, so anything the module raised while
        // starting is not in `actions`.
        auto& in = context().injectionBinder();
        listeners.push_back(in.get<FriendChallengeActionRequestSignal>()->scoped(
            [this](const FriendActionRequest& r) { actions.push_back(r); }));
    }

    // Looks the context up by the name of the module's root object on each call, so it needs
    // start() to have run.
    ioc::Context& context() {
        auto* root = engine::GameObject::find("FriendChallengeBootStrap");
        return *root->getComponent<FriendChallengeBootStrap>()->context();
    }
    template <class S>
    std::shared_ptr<S> local() {
        return context().injectionBinder().get<S>();
    }

    // The path is relative to the module's root object and a wrong one is reported with its text.
    // Most helpers below go through here.
    engine::GameObject& object(std::string_view path) {
        engine::GameObject* root = engine::GameObject::find("FriendChallengeBootStrap");
        engine::GameObject* found = root ? root->findChild(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    // Asks for the whole chain: an active object below a hidden parent counts as not visible.
    bool visible(std::string_view path) { return object(path).activeInHierarchy(); }
    void press(std::string_view path) { object(path).getComponent<engine::Button>()->press(); }
    std::string text(std::string_view path) { return object(path).getComponent<engine::Text>()->text(); }
    engine::Preferences& prefs() { return runtime.preferences(); }

    FriendChallengeView& panel() { return *object(kScreen).getComponent<FriendChallengeView>(); }
    FriendRequestView& banner() { return *object(kBanner).getComponent<FriendRequestView>(); }

    // Runs frames after the signal, so the list request has time to be answered before the test
    // looks at the rows.
    void open() {
        get<mainmenu::v2::UICanvasTypeSignal>()->dispatch(CanvasType::FriendChallenge, true);
        frames();
    }

    // A pushed script message, as the backend client delivers it.
    void push(const std::string& extCode, nlohmann::json data) {
        // The data sits under "data" beside its "extCode", and the message enters where the client
        // hands out pushes, so the module's own handling is part of the test.
        client().pushes().deliver(backend::PushMessage(
            backend::PushKind::ScriptMessage, backend::Document(nlohmann::json{{"extCode", extCode}, {"data", std::move(data)}})));
    }

    // Runs frames for `seconds` of game time.
    void run(float seconds) {
        // Adding a half rounds to the nearest whole number of frames where a plain cast would cut
        // off: 0.3 seconds gives 18 frames and 2.9 gives 174.
        const int count = static_cast<int>(seconds * 60.f + 0.5f);
        for (int i = 0; i < count; ++i) runtime.step(1.f / 60.f);
    }

    static constexpr const char* kScreen = "FriendChallengeCanvas/FriendChallengeScreen";
    static constexpr const char* kBody = "FriendChallengeCanvas/FriendChallengeScreen/Body";
    static constexpr const char* kBanner = "FriendRequestCanvas/FriendRequestView";
    static constexpr const char* kPopUp = "FriendRequestCanvas/FriendRequestPanel/PopUp";

    // Declared before the listeners and so destroyed after them, since members go in reverse
    // order.
    std::unique_ptr<ioc::Context> shell;
    std::vector<ioc::ScopedListener> listeners;
    std::vector<matchmaking::MatchMakingRequestObject> matches;
    std::vector<FriendActionRequest> actions;
};

}  // namespace friendstest
