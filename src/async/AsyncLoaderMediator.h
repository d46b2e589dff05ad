#pragma once
// Connects the scene loader's view to the shared signals: the sign-in list, scene requests,
// progress for the splash loader and the completion command.

#include <memory>

#include "async/AsyncLoaderView.h"
#include "async/AsyncSignals.h"
#include "ioc/Mediator.h"
#include "spalsh/EnableSplashSignal.h"

namespace com::tarnwickgames::async {

class AsyncLoaderMediator : public ioc::MediatorFor<AsyncLoaderView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // Starts the sign-in scene list.
    void initializeScenes();
    // Loads (additively) or unloads the scene the request names, with the splash loader up.
    void OnLoadSceneResponse(SceneType sceneType, SceneLoadType loadType);

private:
    std::shared_ptr<ProgressValueStatusSignal> progressValueStatusSignal_;
    std::shared_ptr<UnloadSceneDoneSignal> unloadSceneDoneSignal_;
    std::shared_ptr<LoadSceneDoneSignal> loadSceneDoneSignal_;
    std::shared_ptr<spalsh::EnableSplashSignal> enableSplashSignal_;
    ioc::ScopedListener loadingDone_;
    ioc::ScopedListener unloaded_;
    ioc::ScopedListener progress_;
};

}  // namespace com::tarnwickgames::async
