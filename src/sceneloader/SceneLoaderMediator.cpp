/*
 * Listens for scene-load requests from onRegister until onRemove and answers each by starting the
 * view's list loader.
 */
#include "sceneloader/SceneLoaderMediator.h"

#include "ioc/Injector.h"

namespace com::tarnwickgames::sceneloader {

void SceneLoaderMediator::inject(ioc::Injector& in) { loadSceneSignal_ = in.get<login::LoadSceneRequestSignal>(); }

void SceneLoaderMediator::onRegister() {
    loadSceneSignal_->addListener(this, &SceneLoaderMediator::OnSceneLoadRequest);
}

void SceneLoaderMediator::onRemove() {
    loadSceneSignal_->removeListener(this, &SceneLoaderMediator::OnSceneLoadRequest);
}

// A request that arrives during a load restarts the chain at the entry already reached, not at the
// first.
void SceneLoaderMediator::OnSceneLoadRequest(const std::string& /*sceneName*/, const engine::LoadSceneMode& /*mode*/) { view().StartLoadingAll(); }

}  // namespace com::tarnwickgames::sceneloader
