/*
 * Turns scene requests into calls on the view and passes the view's progress and completion on to
 * shared signals. A request raises the splash loader first; a finished load lowers it through
 * LoadSceneDoneCommand, a finished unload lowers it directly.
 */
#include "async/AsyncLoaderMediator.h"

#include <string>

#include "ioc/Injector.h"

namespace com::tarnwickgames::async {

using spalsh::SplashType;

void AsyncLoaderMediator::inject(ioc::Injector& in) {
    progressValueStatusSignal_ = in.get<ProgressValueStatusSignal>();
    unloadSceneDoneSignal_ = in.get<UnloadSceneDoneSignal>();
    loadSceneDoneSignal_ = in.get<LoadSceneDoneSignal>();
    enableSplashSignal_ = in.get<spalsh::EnableSplashSignal>();
}

void AsyncLoaderMediator::onRegister() {
    // Must come first: it makes the view's signals that the next three listeners attach to.
    view().Initialize();
    // Captures the shared signal rather than this, so the callback does not depend on the
    // mediator.
    loadingDone_ = view().loadingDoneSignal->scoped([done = loadSceneDoneSignal_] { done->dispatch(); });
    unloaded_ = view().unloadedSignal->scoped([](const std::string&) {});
    progress_ = view().progressValueSignal->scoped(
        [progress = progressValueStatusSignal_](const float& value) { progress->dispatch(value); });
    listenTo<InitializeScenesSignal>(&AsyncLoaderMediator::initializeScenes);
    listenTo<LoadSceneSignal>(&AsyncLoaderMediator::OnLoadSceneResponse);
}

void AsyncLoaderMediator::onRemove() {
    loadingDone_.reset();
    unloaded_.reset();
    progress_.reset();
}

void AsyncLoaderMediator::initializeScenes() { view().StartLoading(); }

void AsyncLoaderMediator::OnLoadSceneResponse(SceneType sceneType, SceneLoadType loadType) {
    const std::string sceneName(sceneNameOf(sceneType));
    enableSplashSignal_->dispatch(SplashType::SplashLoader, true);
    // The completions hold the signals, not the mediator: they run from the view's routines.
    if (loadType == SceneLoadType::Load || loadType == SceneLoadType::LoadAdditive) {
        view().StartLoading(sceneName, [done = loadSceneDoneSignal_] { done->dispatch(); });
    } else {
        // Skips loadSceneDoneSignal_, so an unload leaves the application state as it was.
        view().StartUnloading(sceneName,
                              [splash = enableSplashSignal_] { splash->dispatch(SplashType::SplashLoader, false); });
    }
}

}  // namespace com::tarnwickgames::async
