/*
 * Turns the enabled flag, the object's activity and destruction into lifecycle callbacks.
 * refreshLife() compares the state wanted now with live_, the one last notified, and acts only on
 * a difference, so repeated calls are harmless.
 */
#include "engine/Behaviour.h"

#include <string>

#include "engine/Runtime.h"
#include "log/Log.h"

namespace engine {

Behaviour::~Behaviour() {
    if (!runtime_) return;
    // The runtime's lists and the scheduler must let go of this behaviour before its memory goes.
    if (updateSlot_ >= 0 || lateSlot_ >= 0) runtime_->dropFromLists(*this);
    if (routineCount_ > 0) runtime_->routines().stopAll(*this);
}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    refreshLife();
}

void Behaviour::wake() {
    if (awoken_ || destroying_) return;
    // Set before the callback, so a nested call from awake() cannot run it twice.
    awoken_ = true;
    awake();
}

void Behaviour::update() { defaultUpdate_ = true; }

void Behaviour::lateUpdate() { defaultLateUpdate_ = true; }

void Behaviour::refreshLife() {
    if (!runtime_ || !owner_) return;
    if (!destroying_ && runtime_->deferWake(*this)) return;
    // awake() may destroy this behaviour; the reference tells whether members may still be touched
    // afterwards.
    Ref<Behaviour> self(this);
    const GameObject& object = gameObject();
    if (!destroying_ && !awoken_ && object.activeInHierarchy()) {
        awoken_ = true;
        awake();
        if (!self) return;
    }
    // Read again after awake(), which may have disabled the behaviour or deactivated its object.
    const bool want = enabled_ && awoken_ && !destroying_ && gameObject().activeInHierarchy();
    if (want && !live_) {
        // The flag changes before onEnable(), so a setEnabled(false) made inside it is seen as a
        // real change.
        live_ = true;
        runtime_->becameLive(*this);
        onEnable();
    } else if (!want && live_) {
        live_ = false;
        runtime_->leftLive(*this);
        onDisable();
    }
}

RoutineId Behaviour::startRoutine(Routine routine) {
    if (!runtime_ || !owner_ || !enabled_ || destroying_ || !gameObject().activeInHierarchy()) {
        logging::warn("A routine cannot start on an inactive or disabled behaviour of '" +
                      (owner_ ? gameObject().name() : std::string("?")) + "'");
        return {};
    }
    return runtime_->routines().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineId id) {
    if (runtime_ && id) runtime_->routines().stop(id);
}

void Behaviour::stopAllRoutines() {
    if (runtime_ && routineCount_ > 0) runtime_->routines().stopAll(*this);
}

}  // namespace engine
