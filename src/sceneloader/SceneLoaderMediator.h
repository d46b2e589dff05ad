#pragma once
// Starts the scene list loader on a scene-load request (the request's own scene is not used).

#include <memory>
#include <string>

#include "ioc/Mediator.h"
#include "login/LoginSignals.h"
#include "sceneloader/SceneLoaderView.h"

namespace com::tarnwickgames::sceneloader {

class SceneLoaderMediator : public ioc::MediatorFor<SceneLoaderView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    // Loads the whole list whatever scene the request names.
    // The older list loader loads its whole list whatever the request names.
    void OnSceneLoadRequest(const std::string& sceneName, const engine::LoadSceneMode& mode);

private:
    std::shared_ptr<login::LoadSceneRequestSignal> loadSceneSignal_;
};

}  // namespace com::tarnwickgames::sceneloader
