#pragma once
// A component with a lifecycle, called by the engine in this order:
//   awake()      once, when its object first becomes active in the hierarchy (or on wake());
//   onEnable()   each time it becomes enabled and active;
//   start()      once, at the start of the first frame in which it is enabled and active;
//   update()     every frame while enabled and active, then lateUpdate() after all updates;
//   onDisable()  each time it stops being enabled and active (also before destruction);
//   onDestroy()  once, when destroyed, if it had woken.
// Its routines stop when it is disabled, deactivated or destroyed.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
    ~Behaviour() override;

    // Own enabled flag.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and its object active in the hierarchy, as last notified.
    bool isActiveAndEnabled() const { return live_; }
    bool isAwake() const { return awoken_; }

    // Runs awake() now if it has not run, even when the object is inactive (a view inside a
    // hidden panel registering with its context).
    void wake();

    // Starts a routine on this behaviour; refused (and logged) while it is not enabled and active.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // The runtime this behaviour's object lives in.
    Runtime& runtime() const { return *runtime_; }

protected:
    Behaviour() = default;
    // A copy keeps the enabled flag only; it has not woken or started.
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The default takes the behaviour off the per-frame list, so behaviours without per-frame
    // work cost nothing; an override must not call it.
    virtual void update();
    // As update(): the default takes it off the late list; an override must not call it.
    virtual void lateUpdate();
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // The application went to the background (true) or came back (false).
    virtual void onApplicationPause(bool paused) { (void)paused; }
    virtual void onApplicationFocus(bool focused) { (void)focused; }
    virtual void onApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class RoutineScheduler;

    Behaviour* asBehaviour() final { return this; }
    // Brings the notified state in line with the flags (awake, onEnable, onDisable).
    void refreshLife();

    Runtime* runtime_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool deferQueued_ = false;  // in the runtime's list of put-off wakes
    bool destroying_ = false;
    bool defaultUpdate_ = false;
    bool defaultLateUpdate_ = false;
    int updateSlot_ = -1;
    int lateSlot_ = -1;
    int routineCount_ = 0;
};

}  // namespace engine
