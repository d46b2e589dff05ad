#pragma once
// Drives the older loading screen from the two shared load and unload request signals.

#include <memory>
#include <string>

#include "asyncloader/AsyncLoaderView.h"
#include "ioc/Mediator.h"
#include "ioc/Signal.h"
#include "main/MainSignals.h"

namespace com::tarnwickgames::gamemodels {
class IPlayer;
}

namespace com::tarnwickgames::asyncloader {

class AsyncLoaderMediator : public ioc::MediatorFor<AsyncLoaderView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // Loads `sceneToLoad` (added to the loaded scenes when `isAdditive`) behind the loading screen.
    void OnLoadSceneRequest(const std::string& sceneToLoad, bool isAdditive);
    // Unloads `sceneToUnload`, then brings back the menu of the loaded `sceneToLoad`.
    void OnUnloadSceneRequest(const std::string& sceneToUnload, const std::string& sceneToLoad,
                              const std::shared_ptr<ioc::Signal<>>& signalToFire);

    // The scene that was active when the last request came.
    [[nodiscard]] const std::string& currentScene() const { return currentScene_; }

private:
    std::shared_ptr<main::LoadSceneAsyncRequestSignal> loadSceneAsyncRequestSignal_;
    std::shared_ptr<main::UnLoadSceneRequestSignal> unLoadSceneRequestSignal_;
    std::shared_ptr<gamemodels::IPlayer> player_;
    std::string currentScene_;
};

}  // namespace com::tarnwickgames::asyncloader
