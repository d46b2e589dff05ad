#pragma once
// The headless engine: owns the scenes, the frame loop and every engine service. step(dt)
// runs exactly one frame:
//   1. time advances; key states latch; queued pointer input is dispatched;
//   2. asynchronous scene loads and unloads advance;
//   3. start() of behaviours that became enabled since the last frame;
//   4. update() of every enabled behaviour; runtime services update; routines resume;
//   5. lateUpdate(); runtime services late-update; end-of-frame routines resume;
//   6. objects and components whose destruction was requested are destroyed;
//   7. changed preferences are written.
// One runtime is current at a time (the newest alive); GameObject::create and the routine
// waits use it.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "engine/RoutineScheduler.h"
#include "engine/RuntimeService.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace engine {

class Application;
class Assets;
class AudioDevice;
class Behaviour;
class Component;
class EventSystem;
class GameObject;
class Input;
class Preferences;
class Screen;

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime; a fatal misuse (logged, then terminate) when there is none.
    static Runtime& current();
    static Runtime* currentOrNull();

    // Runs one frame of `dt` unscaled seconds.
    void step(float dt);
    // Runs `frames` frames of `dt`.
    void run(int frames, float dt);
    bool inFrame() const { return inFrame_; }

    Time& time() { return time_; }
    SceneManager& scenes() { return scenes_; }
    Input& input() { return *input_; }
    EventSystem& eventSystem() { return *eventSystem_; }
    Screen& screen() { return *screen_; }
    Application& application() { return *application_; }
    Assets& assets() { return *assets_; }
    AudioDevice& audio() { return *audio_; }
    // Opened on first use from the application's persistent data folder.
    Preferences& preferences();

    // The runtime's service of type T, made on first use (T(Runtime&) or T()).
    template <class T>
    T& service();

    // Behaviours currently on the per-frame update list (for diagnostics and tests).
    std::size_t updateCount() const;
    RoutineScheduler& routines() { return routines_; }

    // Sends a notice to every enabled behaviour (application pause / focus / quit).
    void notifyPause(bool paused);
    void notifyFocus(bool focused);
    void notifyQuit();

private:
    friend class Behaviour;
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class DeferredWake;

    void becameLive(Behaviour& b);
    void leftLive(Behaviour& b);
    void dropFromLists(Behaviour& b);
    void queueDestroy(GameObject& o);
    void queueDestroy(Component& c);
    void processDestroys();
    void runStarts();
    void runUpdates();
    void runLateUpdates();
    void compactLists();
    bool deferring() const { return deferDepth_ > 0; }
    // Puts off a behaviour's wake while a scope defers or while its scene is assembling; false
    // when it may wake now.
    bool deferWake(Behaviour& b);
    void beginDefer() { ++deferDepth_; }
    void endDefer();
    // Ends a deferring scope (a build step of `scene`), handing what it put off to the scene.
    void holdDeferred(Scene& scene);
    // Takes the list out, leaving every behaviour in it free to be put off again.
    static std::vector<Ref<Behaviour>> takeDeferred(std::vector<Ref<Behaviour>>& list);
    // Wakes what a complete scene held, in order, as the end of one deferring scope would.
    void wakeHeld(Scene& scene);

    Runtime* previous_;
    Time time_;
    RoutineScheduler routines_{time_};
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<EventSystem> eventSystem_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<Preferences> preferences_;
    std::unordered_map<std::type_index, std::unique_ptr<RuntimeService>> serviceMap_;
    std::vector<RuntimeService*> serviceOrder_;
    SceneManager scenes_{*this};

    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Behaviour*> updateList_;
    std::vector<Behaviour*> lateList_;
    bool listsDirty_ = false;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    int deferDepth_ = 0;
    std::vector<Ref<Behaviour>> deferred_;
    bool inFrame_ = false;
    bool shuttingDown_ = false;
};

// While alive, behaviours that would wake or enable wait until the scope ends, so a builder
// can finish wiring objects before any of them wakes. Scopes nest.
class DeferredWake {
public:
    explicit DeferredWake(Runtime& runtime) : runtime_(runtime) { runtime_.beginDefer(); }
    ~DeferredWake() { runtime_.endDefer(); }
    DeferredWake(const DeferredWake&) = delete;
    DeferredWake& operator=(const DeferredWake&) = delete;

private:
    Runtime& runtime_;
};

template <class T>
T& Runtime::service() {
    auto it = serviceMap_.find(typeid(T));
    if (it != serviceMap_.end()) return static_cast<T&>(*it->second);
    std::unique_ptr<T> made;
    if constexpr (std::is_constructible_v<T, Runtime&>) made = std::make_unique<T>(*this);
    else made = std::make_unique<T>();
    T& ref = *made;
    serviceOrder_.push_back(made.get());
    serviceMap_.emplace(typeid(T), std::move(made));
    return ref;
}

}  // namespace engine
