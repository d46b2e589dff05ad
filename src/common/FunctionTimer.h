#pragma once
// Pooled countdowns driven by hidden engine objects ("Timer" hooks under "Timers_Pool", kept
// across scene loads), so callers need no per-frame code.
//
//   auto handle = FunctionTimer::Create(5.f, onUpdate, [](int left) { ... }, [] { ... });
//   FunctionTimer::Stop(handle);                 // a stale or empty handle does nothing
//   FunctionTimer::Create(owner, 5.f, ...);      // owned by an object: follows that object's scene
//   FunctionTimer::StopTimersOfScene(scene);     // scene unload: only that scene's timers stop
//   FunctionTimer::DestroyAll();                 // drop the whole pool (tests, shutdown)
//
// Per frame a running timer takes off the scaled frame time, calls onUpdate, reports at most one
// whole second (the remaining time rounded up) through onSecond, and when the remaining time
// reaches 0 goes back to the pool and then calls onComplete. A 5 s countdown reports 4, 3, 2, 1,
// then 0 and completes in the frame its time drops below 0 (only completes when it hits 0 exactly).
//
// A handle carries the generation the timer had when handed out: once the countdown ended (or
// was stopped) and the pool handed the timer to someone else, the old handle no longer reaches it.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace com::tarnwickgames::common {

class FrameUpdateHook;

class FunctionTimer {
public:
    using UpdateCallback = std::function<void()>;
    using SecondCallback = std::function<void(int)>;
    using CompleteCallback = std::function<void()>;

    // What a caller keeps to stop its countdown later; empty by default.
    class Handle {
    public:
        Handle() = default;
        // True while the countdown this handle was given for still runs.
        bool isRunning() const;
        // Seconds left of this handle's countdown; 0 once it ended.
        float remaining() const;
        explicit operator bool() const { return isRunning(); }

    private:
        friend class FunctionTimer;
        Handle(std::weak_ptr<FunctionTimer> timer, std::uint64_t generation)
            : timer_(std::move(timer)), generation_(generation) {}
        // The timer when this handle is still current, else nullptr.
        FunctionTimer* current() const;
        std::weak_ptr<FunctionTimer> timer_;
        std::uint64_t generation_ = 0;
    };

    // Starts a countdown of `time` seconds; any callback may be empty. `useUnscaledTime` is
    // accepted for callers' sake; the countdown always runs on scaled time. It belongs to the scene
    // active now: StopTimersOfScene of that scene stops it. Pass an owner when the countdown
    // belongs to an object of another scene (a kept toast, a main-menu clock during a match).
    static Handle Create(float time, UpdateCallback onUpdate, SecondCallback onSecond, CompleteCallback onComplete,
                         bool useUnscaledTime = false);
    // As Create, owned by `owner`: StopTimersOfScene stops it when the owner's scene (at that time)
    // unloads, and it stops by itself once the owner was destroyed.
    static Handle Create(const engine::GameObject& owner, float time, UpdateCallback onUpdate,
                         SecondCallback onSecond, CompleteCallback onComplete, bool useUnscaledTime = false);
    // Stops the handle's countdown; an empty or stale handle is ignored.
    static void Stop(const Handle& handle);
    // Resets every pooled timer.
    static void StopAll();
    // Stops every timer of `scene`: those whose owner is in it (or was made in it and is destroyed) and
    // those without an owner made while it was active. The scene loader calls it when a scene
    // unloads (before or after its objects are gone) instead of DestroyAll; other timers keep running.
    static void StopTimersOfScene(const engine::Scene& scene);
    // Destroys the hooks of every pooled timer and empties the pool; kept handles become stale.
    static void DestroyAll();

    // Timers made since the last DestroyAll, and how many of them run (diagnostics and tests).
    static std::size_t poolSize();
    static std::size_t runningCount();

    // One pooled countdown's state (read through handles; public for the pool's shared_ptr).
    FunctionTimer() = default;
    FunctionTimer(const FunctionTimer&) = delete;
    FunctionTimer& operator=(const FunctionTimer&) = delete;

    float time() const { return time_; }
    float currentTime() const { return currentTime_; }
    bool isFree() const { return isFree_; }

private:
    static Handle start(const engine::GameObject* owner, float time, UpdateCallback onUpdate, SecondCallback onSecond,
                        CompleteCallback onComplete, bool useUnscaledTime);
    static std::vector<std::shared_ptr<FunctionTimer>>& pool();
    // Puts the timer back in the pool: hook idle, callbacks dropped, generation moved on.
    void reset();
    void step();
    bool ownedBy(const engine::Scene& scene) const;

    float time_ = 0.f;
    float currentTime_ = 0.f;
    float currentSec_ = 1.f;
    bool useUnscaledTime_ = false;
    bool isFree_ = true;
    std::uint64_t generation_ = 0;
    engine::Ref<engine::GameObject> parent_;
    engine::Ref<FrameUpdateHook> host_;
    bool owned_ = false;
    engine::Ref<const engine::GameObject> owner_;
    int ownerSceneHandle_ = 0;
    UpdateCallback onUpdate_;
    CompleteCallback onComplete_;
    SecondCallback onSecond_;
};

}  // namespace com::tarnwickgames::common
