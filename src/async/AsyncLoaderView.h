#pragma once
// The scene loader's scene object: loads the sign-in scene list one scene after the other,
// loads and unloads single scenes on request, and tidies up after every scene change.

#include <functional>
#include <memory>
#include <string>

#include "async/SceneSettings.h"
#include "engine/Event.h"
#include "ioc/SceneView.h"
#include "ioc/Signal.h"

namespace engine {
class Scene;
enum class LoadSceneMode;
}  // namespace engine

namespace com::tarnwickgames::async {

// The percentage shown for an engine load progress, which holds at 0.9 until activation.
float progressPercent(float progress);

class AsyncLoaderView : public ioc::SceneView {
public:
    AsyncLoaderView() = default;
    explicit AsyncLoaderView(SceneSettings settings) : sceneSettings(std::move(settings)) {}
    AsyncLoaderView(const AsyncLoaderView& other)
        : ioc::SceneView(other), sceneSettings(other.sceneSettings) {}

    // The scenes of the sign-in list.
    SceneSettings sceneSettings;
    // Index of the next scene of the list.
    std::size_t i = 0;

    // Made by Initialize: the list is done; an unload finished (never raised); load progress.
    std::unique_ptr<ioc::Signal<>> loadingDoneSignal;
    std::unique_ptr<ioc::Signal<std::string>> unloadedSignal;
    std::unique_ptr<ioc::Signal<float>> progressValueSignal;

    // Makes the view's three signals.
    void Initialize();
    // Loads the rest of the sign-in list from `i`; past its end, resets `i` and reports done.
    void StartLoading();
    // Loads one scene additively and calls `onComplete` once it is in; a copy still loaded is
    // unloaded first (logged), so a scene is never loaded twice.
    void StartLoading(const std::string& sceneName, std::function<void()> onComplete);
    // Unloads one scene and calls `onComplete` in the frame it is gone.
    void StartUnloading(const std::string& sceneName, std::function<void()> onComplete);

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Routine loadRoutine(std::string sceneName, std::function<void()> onComplete);
    engine::Routine unloadRoutine(std::string sceneName, std::function<void()> onComplete);
    void reportProgress(float progress);
    void onSceneLoaded(engine::Scene& scene);
    void onSceneUnloaded(engine::Scene& scene);
    // Empties the panel back stack and the sprite-atlas cache of the main menu.
    static void clearMainMenuCaches();

    engine::ListenerId loadedHook_;
    engine::ListenerId unloadedHook_;
};

}  // namespace com::tarnwickgames::async
