/*
 * Loads the listed scenes one at a time and then brings up the home scene. StartLoadingAll starts
 * loadChain, which waits frame by frame for each load and finally starts homeScene. The position
 * in the list is a member, so it outlives a stopped routine. LoadScene only switches between
 * scenes that are already loaded; it and homeScene share SwitchScene.
 */
#include "sceneloader/SceneLoaderView.h"

#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "log/Log.h"

namespace com::tarnwickgames::sceneloader {

void SceneLoaderView::StartLoadingAll() {
    // Without this stop, two chains could run at once and both advance the same index.
    stopAllRoutines();
    startRoutine(loadChain());
}

engine::Routine SceneLoaderView::loadChain() {
    // Every entry is loaded, the last one included; an empty list goes straight to the home step.
    while (i < allSceneNames.size()) {
        const std::string name = allSceneNames[i].sceneName;
        asyncLoad = runtime().scenes().loadSceneAsync(name, engine::LoadSceneMode::Additive);
        // A scene that cannot be loaded is logged and passed over, so the rest of the list still
        // loads.
        if (!asyncLoad) {
            logging::error("scene list: the scene '" + name + "' could not be loaded");
        } else {
            while (!asyncLoad->isDone()) co_await engine::nextFrame();
        }
        // After a full run of three entries the index is 3, so another start skips the loop and
        // repeats only the home step.
        ++i;
    }
    asyncLoad.reset();
    startRoutine(homeScene());
}

engine::Routine SceneLoaderView::homeScene() {
    const std::string name = homeSceneName();
    // If the home scene is not found, the active scene stays as it is.
    if (engine::Scene* scene = runtime().scenes().sceneByName(name)) {
        SwitchScene(*scene, true);
    } else {
        logging::warn("scene list: no loaded home scene '" + name + "'");
    }
    co_await engine::nextFrame();
}

std::string SceneLoaderView::homeSceneName() const {
    for (const SceneSetup& entry : allSceneNames) {
        // The first marked entry wins; later marks have no effect.
        if (entry.isHomeScreen) return entry.sceneName;
    }
    return {};
}

void SceneLoaderView::LoadScene(const std::string& sceneName) {
    engine::SceneManager& scenes = runtime().scenes();
    // Hiding comes before showing: if the requested scene is already the active one, SwitchScene
    // turns its roots back on, whereas the reverse order would leave them hidden.
    for (engine::GameObject* root : scenes.activeScene().rootObjects()) root->setActive(false);
    if (engine::Scene* scene = scenes.sceneByName(sceneName)) {
        SwitchScene(*scene, true);
    } else {
        logging::warn("scene list: the scene '" + sceneName + "' is not loaded");
    }
}

void SceneLoaderView::SwitchScene(engine::Scene& scene, bool setActive) {
    engine::SceneManager& scenes = runtime().scenes();
    scenes.setActiveScene(scene);
    for (engine::GameObject* root : scene.rootObjects()) root->setActive(setActive);
    // Repeated so that this scene ends up active even if code run by toggling its roots chose
    // another.
    scenes.setActiveScene(scene);
}

}  // namespace com::tarnwickgames::sceneloader
