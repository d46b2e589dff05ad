/*
 * Answers load and unload requests by showing the loading screen and starting a routine on the
 * view that polls the engine's operation each frame. An additive load switches off the previous
 * scene's objects instead of unloading them, and the unload routine later switches the menu's on
 * again. Both routines hide the screen on success and on failure.
 */
#include "asyncloader/AsyncLoaderMediator.h"

#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "gamemodels/IPlayer.h"
#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::asyncloader {
namespace {

std::string activeSceneName(engine::Runtime& runtime) {
    return runtime.scenes().activeScene().name();
}

// Without a player the view gets an empty list, which blanks the tip text and restarts the tip
// clock.
void showNextTip(AsyncLoaderView& view, gamemodels::IPlayer* player) {
    static const std::vector<std::string> kNoTips;
    if (player == nullptr) {
        view.ShowProTipView("", kNoTips);
        return;
    }
    view.ShowProTipView(player->ProTipType(), player->ProTipsList());
}

// Holds its own copies of the strings and a share of the player, since it runs on after the
// request handler has returned.
engine::Routine loadRoutine(AsyncLoaderView& view, std::shared_ptr<gamemodels::IPlayer> player,
                            std::string sceneToLoad, bool isAdditive, std::string previousScene) {
    engine::SceneManager& scenes = view.runtime().scenes();
    auto operation = scenes.loadSceneAsync(
        sceneToLoad, isAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    // Takes the screen down again, or it would stay up with no load behind it.
    if (!operation) {
        logging::error("loading screen: the scene '" + sceneToLoad + "' could not be loaded");
        view.setShown(false);
        co_return;
    }
    while (!operation->isDone()) {
        // Checked every frame; showing a tip restarts the clock, so the next one waits its full
        // time.
        if (view.tipDue()) showNextTip(view, player.get());
        view.SetView(operation->progress());
        co_await engine::nextFrame();
    }
    view.setShown(false);
    // A single load has replaced the previous scene, so there is nothing to hide or activate.
    if (!isAdditive) co_return;
    if (engine::Scene* previous = scenes.sceneByName(previousScene)) {
        for (engine::GameObject* root : previous->rootObjects()) {
            // The previous scene stays loaded but dark, ready for a later return. Its EventSystem
            // is left on because UI input depends on one.
            if (root->name() != "EventSystem") root->setActive(false);
        }
    }
    if (engine::Scene* loaded = scenes.sceneByName(sceneToLoad)) scenes.setActiveScene(*loaded);
}

// Fires signalToFire only after a completed unload; when the unload cannot start, the routine ends
// without it.
engine::Routine unloadRoutine(AsyncLoaderView& view, std::string sceneToUnload, std::string sceneToLoad,
                              std::shared_ptr<ioc::Signal<>> signalToFire) {
    engine::SceneManager& scenes = view.runtime().scenes();
    auto operation = scenes.unloadSceneAsync(sceneToUnload);
    if (!operation) {
        logging::error("loading screen: the scene '" + sceneToUnload + "' could not be unloaded");
        view.setShown(false);
        co_return;
    }
    while (!operation->isDone()) {
        view.SetView(operation->progress());
        co_await engine::nextFrame();
    }
    if (engine::Scene* next = scenes.sceneByName(sceneToLoad)) {
        for (engine::GameObject* root : next->rootObjects()) {
            // Only these two roots are switched on; the others keep the state they have.
            if (root->name() == "MainMenuCanvas" || root->name() == "Main Camera") root->setActive(true);
        }
        scenes.setActiveScene(*next);
    } else {
        // The unload has still happened, so the routine goes on to hide the screen and fire the
        // signal.
        logging::warn("loading screen: the scene '" + sceneToLoad + "' to return to is not loaded");
    }
    view.setShown(false);
    // Fired after the screen is hidden, so a listener that requests another load can show it again
    // without this routine hiding it.
    if (signalToFire) signalToFire->dispatch();
}

}  // namespace

void AsyncLoaderMediator::inject(ioc::Injector& in) {
    loadSceneAsyncRequestSignal_ = in.get<main::LoadSceneAsyncRequestSignal>();
    unLoadSceneRequestSignal_ = in.get<main::UnLoadSceneRequestSignal>();
    // The player is optional: tips are left blank without one, and loading works the same.
    player_ = in.tryGet<gamemodels::IPlayer>();
}

void AsyncLoaderMediator::onRegister() {
    loadSceneAsyncRequestSignal_->addListener(this, &AsyncLoaderMediator::OnLoadSceneRequest);
    unLoadSceneRequestSignal_->addListener(this, &AsyncLoaderMediator::OnUnloadSceneRequest);
}

// Mirrors onRegister; the shared signals would otherwise keep calling a removed mediator.
void AsyncLoaderMediator::onRemove() {
    loadSceneAsyncRequestSignal_->removeListener(this, &AsyncLoaderMediator::OnLoadSceneRequest);
    unLoadSceneRequestSignal_->removeListener(this, &AsyncLoaderMediator::OnUnloadSceneRequest);
}

void AsyncLoaderMediator::OnLoadSceneRequest(const std::string& sceneToLoad, bool isAdditive) {
    AsyncLoaderView& loader = view();
    loader.setShown(true);
    // A newer request wins: the earlier load or unload is abandoned.
    loader.stopAllRoutines();
    // Read before the load starts, because loading can change the active scene and the routine
    // needs the one to switch off.
    currentScene_ = activeSceneName(loader.runtime());
    // Puts up a tip at once instead of waiting for the first one to fall due.
    showNextTip(loader, player_.get());
    loader.startRoutine(loadRoutine(loader, player_, sceneToLoad, isAdditive, currentScene_));
}

void AsyncLoaderMediator::OnUnloadSceneRequest(const std::string& sceneToUnload, const std::string& sceneToLoad,
                                               const std::shared_ptr<ioc::Signal<>>& signalToFire) {
    AsyncLoaderView& loader = view();
    loader.setShown(true);
    currentScene_ = activeSceneName(loader.runtime());
    loader.startRoutine(unloadRoutine(loader, sceneToUnload, sceneToLoad, signalToFire));
}

}  // namespace com::tarnwickgames::asyncloader
