#pragma once
// Scenes built by code: a registry of builders by name, synchronous and asynchronous loads
// (single or additive), asynchronous unloads, the active scene and loaded / unloaded hooks.
//
// Asynchronous work advances once per frame, at the start of the frame: a load's progress
// rises by 0.9 / loadFrames per frame until 0.9, and in the next frame with activation
// allowed the scene is built (a single load first unloads every other scene), woken,
// reported to sceneLoaded and the operation completes. An unload completes in the frame after
// the request: the scene's objects are destroyed, sceneUnloaded is raised, the operation ends.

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

    // Loaded scenes in load order (the kept-objects scene is not one of them).
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene& sceneAt(int index) const { return *scenes_.at(static_cast<std::size_t>(index)); }
    Scene* sceneByName(std::string_view name) const;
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
    };

    // Advances every pending operation by one frame (called by the runtime).
    void advance();
    Scene& build(const std::string& name, LoadSceneMode mode);
    void unloadNow(Scene& scene);
    // Destroys every scene and the kept objects (runtime shutdown).
    void shutdown();

    Runtime& runtime_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> kept_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Pending> pending_;
    int loadFrames_ = 2;
    int lastHandle_ = 0;
};

}  // namespace engine
