#pragma once
// Scenes built by code: a registry of builders by name, synchronous and asynchronous loads
// (single or additive), asynchronous unloads, the active scene and loaded / unloaded hooks.
//
// Asynchronous work advances once per frame, at the start of the frame: a load's progress
// rises by 0.9 / loadFrames per frame until 0.9, and in the next frame with activation
// allowed the scene is built (a single load first unloads every other scene), woken,
// reported to sceneLoaded and the operation completes. A scene registered in steps is built
// over as many frames as the build budget needs: until its last step has run, its objects are
// hidden from the scene list and from every lookup and none of its behaviours wakes; then all
// wake as one build would, in the order they were made. An unload completes in the frame after
// the request: the scene's objects are destroyed, sceneUnloaded is raised, the operation ends.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Event.h"

namespace engine {

class Runtime;
class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    // Fills a fresh scene with its objects (through GameObject::create or scene.createRoot).
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Registers (or replaces) the builder of a scene name.
    void registerScene(std::string name, Builder builder);
    // Registers a builder in steps, run in order: all at once by a synchronous load, over
    // several frames (within the build budget) by an asynchronous one.
    void registerScene(std::string name, std::vector<Builder> steps);
    bool isRegistered(std::string_view name) const;

    // Builds and wakes the scene now; nullptr (logged) when the name is not registered.
    Scene* loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Starts an asynchronous load; an unknown name gives an operation that is already done
    // (logged) and loads nothing.
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Starts an asynchronous unload of the first loaded scene of that name. A scene that is
    // not loaded, or the last loaded scene, gives an operation that is already done (logged).
    std::shared_ptr<AsyncOperation> unloadSceneAsync(std::string_view name);

    // Loaded scenes in load order (the kept-objects scene is not one of them, nor a scene whose
    // steps are still being built, except while one of its steps runs).
    int sceneCount() const;
    Scene& sceneAt(int index) const;
    Scene* sceneByName(std::string_view name) const;
    // True while an asynchronous unload of a scene of that name waits for its frame.
    bool unloading(std::string_view name) const;
    Scene& activeScene() const { return *active_; }
    // New root objects go to the active scene. False when the scene is not loaded.
    bool setActiveScene(Scene& scene);
    // Holds the objects kept across loads.
    Scene& keptScene() const { return *kept_; }
    // The scene a running builder fills, else the active scene.
    Scene& targetScene() const;

    // Frames a load takes to reach 0.9 (0: it reaches 0.9 at its first frame). Default 2.
    void setLoadFrames(int frames) { loadFrames_ = frames < 0 ? 0 : frames; }
    int loadFrames() const { return loadFrames_; }

    // What one frame may spend on building scenes registered in steps: once it is used, the
    // remaining steps wait for the next frame (each frame runs at least one step), and the wake
    // comes in the frame after the last step. Zero, the default, builds and wakes every step in
    // the frame of the activation.
    void setBuildBudget(std::chrono::nanoseconds budget) { buildBudget_ = budget; }
    std::chrono::nanoseconds buildBudget() const { return buildBudget_; }

    // Raised after a scene was built and woken.
    Event<Scene&, LoadSceneMode> sceneLoaded;
    // Raised after a scene's objects were destroyed, just before the scene is released.
    Event<Scene&> sceneUnloaded;
    // Raised when the active scene changes (previous may be nullptr when it was unloaded).
    Event<Scene*, Scene&> activeSceneChanged;

private:
    friend class Runtime;
    struct Pending {
        std::shared_ptr<AsyncOperation> operation;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        bool unload = false;
        int frames = 0;
        bool held = false;  // reached 0.9 in an earlier frame
        int sceneHandle = 0;    // the scene whose steps are being built, once activated
        std::size_t nextStep = 0;
    };

    // Advances every pending operation by one frame (called by the runtime).
    void advance();
    Scene& build(const std::string& name, LoadSceneMode mode);
    // The new, empty scene of a load (a single load first unloads every other scene).
    Scene& addScene(const std::string& name, LoadSceneMode mode);
    // Runs one step of a builder with the scene as the target of new objects; a step that throws is logged.
    void runStep(Scene& scene, const Builder& step);
    // Builds as many steps of a load as this frame's budget allows; true when the load is done.
    bool assemble(Pending& load, std::chrono::steady_clock::time_point frameStart);
    Scene* sceneByHandle(int handle) const;
    bool listed(const Scene& scene) const;
    void unloadNow(Scene& scene);
    // Destroys every scene and the kept objects (runtime shutdown).
    void shutdown();

    Runtime& runtime_;
    std::map<std::string, std::vector<Builder>, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> kept_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Pending> pending_;
    int loadFrames_ = 2;
    std::chrono::nanoseconds buildBudget_{0};
    int lastHandle_ = 0;
};

}  // namespace engine
