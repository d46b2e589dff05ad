#pragma once
// The oldest scene loader: loads every scene of its list additively, one after the other, then makes
// the scene marked as home screen the active one.

#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "ioc/SceneView.h"
#include "sceneloader/SceneSetup.h"

namespace engine {
class AsyncOperation;
class Scene;
}  // namespace engine

namespace com::tarnwickgames::sceneloader {

class SceneLoaderView : public ioc::SceneView {
public:
    SceneLoaderView() = default;
    explicit SceneLoaderView(std::vector<SceneSetup> scenes) : allSceneNames(std::move(scenes)) {}
    SceneLoaderView(const SceneLoaderView& other) : ioc::SceneView(other), allSceneNames(other.allSceneNames) {}

    // The scene list, and the next entry to load.
    std::vector<SceneSetup> allSceneNames;
    std::size_t i = 0;
    // The load in progress.
    std::shared_ptr<engine::AsyncOperation> asyncLoad;

    // Abandons a running chain and loads the list from entry `i`.
    void StartLoadingAll();
    // Switches scenes without loading: hides the active scene's roots, shows those of `sceneName`.
    void LoadScene(const std::string& sceneName);
    // Makes `scene` active with every root object's active flag set to `setActive`.
    void SwitchScene(engine::Scene& scene, bool setActive);
    // The first entry marked as home screen, or an empty name.
    [[nodiscard]] std::string homeSceneName() const;

private:
    engine::Routine loadChain();
    engine::Routine homeScene();
};

}  // namespace com::tarnwickgames::sceneloader
