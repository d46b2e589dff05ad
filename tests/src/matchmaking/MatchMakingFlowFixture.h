/*
 * Sets up the client for matchmaking tests and gives them short helpers for time, input and
 * lookups. The constructor registers the two scenes; openMainMenu() then loads the menu scene,
 * whose builder creates the matchmaking module. Helpers that reach into the module or its views
 * need that scene to be loaded first. Signals are dispatched through the same binders the client
 * uses, and frames are stepped by hand, so timing depends on the engine clock and not on real
 * time.
 */
#pragma once
// A client with the scene loader, a "_MainMenu" scene holding the matchmaking module and a dummy
// "GamePlay" scene, driven on the engine's clock; the backend is scripted or embedded.

#include <cmath>
#include <memory>
#include <string>

#include "RootFixture.h"
#include "async/AsyncLoaderBootStrap.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "game/v2/IMatchInfo.h"
#include "login/IAuthenticationInfo.h"
#include "matchmaking/BatBowlSelectionView.h"
#include "matchmaking/IChallenge.h"
#include "matchmaking/MatchMakingBootStrap.h"
#include "matchmaking/MatchMakingRandom.h"
#include "matchmaking/MatchMakingRequestObject.h"
#include "matchmaking/MatchMakingView.h"
#include "matchmaking/TossSelectionView.h"

namespace testsupport {

class MatchMakingFlowFixture : public RootFixture {
protected:
    // Shared by openMainMenu() and expectedPick(); the predicted picks match the module's only
    // while both use the same seed.
    static constexpr std::uint32_t Seed = 42;

    explicit MatchMakingFlowFixture(bool scripted) : RootFixture(scripted) {
        com::tarnwickgames::async::buildAsyncModule(nullptr, {});
        runtime.scenes().registerScene("_MainMenu", [](engine::Scene&) {
            com::tarnwickgames::matchmaking::buildMatchMakingModule();
        });
        runtime.scenes().registerScene("GamePlay", [](engine::Scene&) { engine::GameObject::create("MatchScreen"); });
        frames(1);
    }

    // Loads the main-menu scene over the sign-in scene and seeds the module's random source.
    void openMainMenu() {
        // Counted before the scene loads, so that a later difference is what the module itself
        // added.
        scriptListenersBefore = client().pushes().scriptMessage.size();
        startedListenersBefore = client().pushes().challengeStarted.size();
        matchFoundListenersBefore = client().pushes().matchFound.size();
        matchNotFoundListenersBefore = client().pushes().matchNotFound.size();
        issuedListenersBefore = client().pushes().challengeIssued.size();
        runtime.scenes().loadScene("_MainMenu", engine::LoadSceneMode::Additive);
        frames(1);
        // Has to follow the load, because random() finds its source through the bootstrap object
        // that the scene creates.
        random()->seed(Seed);
    }

    // Needs the main-menu scene to be loaded: the bootstrap is looked up among the live objects
    // and dereferenced directly.
    ioc::Context& module() {
        auto* boot = engine::GameObject::findObjectOfType<com::tarnwickgames::matchmaking::MatchMakingBootStrap>();
        return *boot->context();
    }
    std::shared_ptr<com::tarnwickgames::matchmaking::MatchMakingRandom> random() {
        return module().injectionBinder().get<com::tarnwickgames::matchmaking::MatchMakingRandom>();
    }
    // The automatic picks the seeded source makes, in order: the toss call, then the job.
    static std::string expectedPick(int index, const std::string& first, const std::string& second) {
        // Replays the draws on a fresh source with the same seed. Index 1 draws twice and keeps
        // the second result, skipping the draw used for the toss call. This holds only while the
        // module has drawn in that same order since it was last seeded.
        com::tarnwickgames::matchmaking::MatchMakingRandom copy;
        copy.seed(Seed);
        std::string pick;
        for (int i = 0; i <= index; ++i) pick = copy.pick(first, second);
        return pick;
    }

    std::size_t scriptListenersBefore = 0;
    std::size_t startedListenersBefore = 0;
    std::size_t matchFoundListenersBefore = 0;
    std::size_t matchNotFoundListenersBefore = 0;
    std::size_t issuedListenersBefore = 0;

    void advance(double seconds) {
        // Rounds up to whole frames, so 0.01 s still runs one. The small subtraction absorbs
        // floating-point noise: 0.1 s stays at 6 frames even if the product comes out slightly
        // above 6.
        const int count = static_cast<int>(std::ceil(seconds * 60.0 - 1e-6));
        for (int i = 0; i < count; ++i) runtime.step(1.f / 60.f);
    }
    void setOnline(bool online) {
        runtime.application().setInternetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                              : engine::NetworkReachability::NotReachable);
    }

    void requestMatch(const com::tarnwickgames::matchmaking::MatchMakingRequestObject& request = {}) {
        get<com::tarnwickgames::matchmaking::OnShowMatchMakingSignal>()->dispatch(request);
        // One frame lets the dispatched request take effect before the caller looks at the result.
        frames(1);
    }

    static engine::GameObject* object(const std::string& name) { return engine::GameObject::find(name); }
    static bool shown(const std::string& name) {
        auto* o = object(name);
        return o != nullptr && o->activeInHierarchy();
    }
    static void press(const std::string& name) {
        auto* o = object(name);
        // A fatal assertion leaves this helper but not the calling test, which runs on with the
        // failure recorded.
        ASSERT_NE(o, nullptr) << name;
        o->getComponent<engine::Button>()->press();
    }
    static std::string textOf(const std::string& path) {
        auto* o = object(path);
        // The marker tells a missing object or text component apart from a text that is empty.
        return o != nullptr && o->getComponent<engine::Text>() ? o->getComponent<engine::Text>()->text() : "<none>";
    }
    template <class V>
    static V& viewOf() {
        auto* view = engine::GameObject::findObjectOfType<V>(true);
        // A fatal assertion cannot be used in a function that returns a value, so this one records
        // the failure without returning.
        EXPECT_NE(view, nullptr);
        return *view;
    }
    static com::tarnwickgames::matchmaking::MatchMakingView& matchMakingView() {
        return viewOf<com::tarnwickgames::matchmaking::MatchMakingView>();
    }
    static com::tarnwickgames::matchmaking::TossSelectionView& tossView() {
        return viewOf<com::tarnwickgames::matchmaking::TossSelectionView>();
    }
    static com::tarnwickgames::matchmaking::BatBowlSelectionView& batBowlView() {
        return viewOf<com::tarnwickgames::matchmaking::BatBowlSelectionView>();
    }
    static bool active(const engine::GameObject* o) { return o != nullptr && o->activeInHierarchy(); }
    bool gamePlayLoaded() {
        auto* scene = runtime.scenes().sceneByName("GamePlay");
        // The scene can be listed before its load has finished, so both conditions are checked.
        return scene != nullptr && scene->isLoaded();
    }

    std::shared_ptr<com::tarnwickgames::matchmaking::IChallenge> challenge() {
        return get<com::tarnwickgames::matchmaking::IChallenge>();
    }
    std::shared_ptr<com::tarnwickgames::game::v2::IMatchInfo> matchInfo() {
        return get<com::tarnwickgames::game::v2::IMatchInfo>();
    }
    // Writes the identity straight into the shared authentication info, without any sign-in
    // request.
    void signInAs(const std::string& id, const std::string& name) {
        auto auth = get<com::tarnwickgames::login::IAuthenticationInfo>();
        auth->playerId = id;
        auth->displayName = name;
    }
};

}  // namespace testsupport
