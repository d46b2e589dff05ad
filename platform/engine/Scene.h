#pragma once
// A loaded scene: a named set of root objects. Scenes are made by the SceneManager from
// registered builders; the scene of kept objects ("DontDestroyOnLoad") is never unloaded.

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Behaviour;
class GameObject;
class Runtime;

class Scene {
public:
    Scene(Runtime& runtime, std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Unique per loaded scene within the run.
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> rootObjects() const;
    std::size_t rootCount() const { return roots_.size(); }
    // Makes a root object of this scene.
    GameObject& createRoot(std::string name);

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Runtime;

    Runtime& runtime_;
    std::string name_;
    int handle_;
    bool loaded_ = false;
    // Built in steps over several frames and not complete yet: hidden, and nothing in it wakes.
    bool assembling_ = false;
    // What would have woken while the scene was assembling, in that order.
    std::vector<Ref<Behaviour>> asleep_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
