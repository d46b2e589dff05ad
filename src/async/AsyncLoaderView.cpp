/*
 * Runs scene loads and unloads as routines that poll the engine's operation once per frame, report
 * progress and then call a completion. The sign-in list is a chain of such loads: each completion
 * advances the index and starts the next. Separately, hooks on the scene manager make a loaded
 * scene active and clean up after an unloaded one. Initialize must run before anyone listens to
 * the view's signals.
 */
#include "async/AsyncLoaderView.h"

#include "common/FunctionTimer.h"
#include "common/GameConstants.h"
#include "common/ResourceProvide.h"
#include "common/UIPanelTracker.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "log/Log.h"

namespace com::tarnwickgames::async {

// Scales 0.9 to a full bar: a progress of 0.45 gives 50, and 0.9 gives 100.
float progressPercent(float progress) { return progress / 0.9f * 100.f; }

void AsyncLoaderView::Initialize() {
    loadingDoneSignal = std::make_unique<ioc::Signal<>>();
    unloadedSignal = std::make_unique<ioc::Signal<std::string>>();
    progressValueSignal = std::make_unique<ioc::Signal<float>>();
}

void AsyncLoaderView::StartLoading() {
    // With two scenes the index runs 0, 1, 2, and at 2 the pass is done. An empty list reports
    // done at once.
    if (i >= sceneSettings.ScenesOrder.size()) {
        // A complete pass: the next sign-in loads the whole list again.
        i = 0;
        if (loadingDoneSignal) loadingDoneSignal->dispatch();
        return;
    }
    // The index moves on only when the scene is in, so the list's scenes load strictly one after
    // the other, in order.
    StartLoading(sceneSettings.ScenesOrder[i], [this] {
        ++i;
        StartLoading();
    });
}

void AsyncLoaderView::StartLoading(const std::string& sceneName, std::function<void()> onComplete) {
    startRoutine(loadRoutine(sceneName, std::move(onComplete)));
}

void AsyncLoaderView::StartUnloading(const std::string& sceneName, std::function<void()> onComplete) {
    startRoutine(unloadRoutine(sceneName, std::move(onComplete)));
}

// Takes its arguments by value: the routine outlives the call that started it, and references to
// the caller's strings could dangle after the first co_await.
engine::Routine AsyncLoaderView::loadRoutine(std::string sceneName, std::function<void()> onComplete) {
    engine::SceneManager& scenes = runtime().scenes();
    if (scenes.sceneByName(sceneName) != nullptr) {
        // A second copy would stay under the new one with its panels and listeners: the old one
        // goes first.
        logging::warn("the scene '" + sceneName + "' is still loaded; unloading it before loading it again");
        // Waits for the unload to end before loading, so the two copies never overlap. This wait
        // reports no progress.
        auto unload = scenes.unloadSceneAsync(sceneName);
        while (!unload->isDone()) co_await engine::nextFrame();
    }
    // Only additive loads: a single load would replace the first scene with the root in it.
    auto operation = scenes.loadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    while (!operation->isDone()) {
        reportProgress(operation->progress());
        co_await engine::nextFrame();
    }
    // Runs after the last wait, inside the routine; an empty function is allowed and skipped.
    if (onComplete) onComplete();
}

engine::Routine AsyncLoaderView::unloadRoutine(std::string sceneName, std::function<void()> onComplete) {
    auto operation = runtime().scenes().unloadSceneAsync(sceneName);
    while (!operation->isDone()) {
        reportProgress(operation->progress());
        co_await engine::nextFrame();
    }
    if (onComplete) onComplete();
}

void AsyncLoaderView::reportProgress(float progress) {
    // Does nothing until Initialize has made the signal.
    if (progressValueSignal) progressValueSignal->dispatch(progressPercent(progress));
}

void AsyncLoaderView::awake() {
    ioc::SceneView::awake();
    engine::SceneManager& scenes = runtime().scenes();
    // These hooks hear of scene changes from the scene manager itself, so they are not limited to
    // loads this view started.
    loadedHook_ = scenes.sceneLoaded.addListener(
        [this](engine::Scene& scene, engine::LoadSceneMode) { onSceneLoaded(scene); });
    unloadedHook_ = scenes.sceneUnloaded.addListener([this](engine::Scene& scene) { onSceneUnloaded(scene); });
}

void AsyncLoaderView::onDestroy() {
    engine::SceneManager& scenes = runtime().scenes();
    // The hooks capture this, so they must go before the view does.
    scenes.sceneLoaded.removeListener(loadedHook_);
    scenes.sceneUnloaded.removeListener(unloadedHook_);
    ioc::SceneView::onDestroy();
}

void AsyncLoaderView::onSceneLoaded(engine::Scene& scene) {
    // Each loaded scene takes over as the active one, so after the sign-in list the last scene
    // loaded is active. A refusal is only logged.
    if (!runtime().scenes().setActiveScene(scene)) {
        logging::warn("the loaded scene '" + scene.name() + "' could not be made active");
    }
    common::ResourceProvide::UnloadUnsedAssets();
}

void AsyncLoaderView::onSceneUnloaded(engine::Scene& scene) {
    if (scene.name() == common::GameConstants::MainMenuScene) {
        // The menu's atlases and panels are gone with it.
        clearMainMenuCaches();
    }
    // Only the countdowns of the scene that went: those of scenes that stay loaded keep running.
    common::FunctionTimer::StopTimersOfScene(scene);
    // Comes after the menu caches are emptied, so that assets only they held can count as unused.
    common::ResourceProvide::UnloadUnsedAssets();
}

void AsyncLoaderView::clearMainMenuCaches() {
    common::ResourceProvide::Clear();
    common::UIPanelTracker::Clear();
}

}  // namespace com::tarnwickgames::async
