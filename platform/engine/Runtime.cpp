/*
 * Drives the frame and decides which behaviours take part in it. A behaviour that becomes live
 * first passes through the start queue, and after its start() it takes slots in the update and
 * late-update lists. Slots are blanked when a behaviour leaves and closed up only at the end of
 * the frame, so indices stay valid while the lists are walked. Destruction and deferred wakes are
 * queued as Ref links, which are tested before use because the target may be gone by then.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <exception>

#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/AudioDevice.h"
#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/FileWriter.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "log/Log.h"

namespace engine {
namespace {
Runtime* currentRuntime = nullptr;
}

Runtime::Runtime()
    : previous_(currentRuntime),
      screen_(std::make_unique<Screen>()),
      input_(std::make_unique<Input>()),
      eventSystem_(std::make_unique<EventSystem>(*this)),
      application_(std::make_unique<Application>(*this)),
      assets_(std::make_unique<Assets>()),
      audio_(std::make_unique<AudioDevice>()) {
    currentRuntime = this;
}

Runtime::~Runtime() {
    shuttingDown_ = true;
    // Scenes go first, while this runtime is still current and its services still exist, so code
    // run by their destruction can use both.
    scenes_.shutdown();
    processDestroys();
    serviceOrder_.clear();
    serviceMap_.clear();
    if (preferences_) preferences_->save();
    FileWriter::shared().flush();  // what the frames handed over is on disk before the runtime goes
    currentRuntime = previous_;
}

Runtime& Runtime::current() {
    if (!currentRuntime) {
        logging::error("No engine runtime exists; make an engine::Runtime first");
        std::terminate();
    }
    return *currentRuntime;
}

Runtime* Runtime::currentOrNull() { return currentRuntime; }

Preferences& Runtime::preferences() {
    if (!preferences_) preferences_ = std::make_unique<Preferences>(application_->persistentDataPath());
    return *preferences_;
}

void Runtime::step(float dt) {
    if (inFrame_) {
        logging::error("Runtime::step was called inside a frame; the call was ignored");
        return;
    }
    inFrame_ = true;
    time_.advance(dt);
    eventSystem_->process(input_->beginFrame(), *input_);
    scenes_.advance();
    runStarts();
    runUpdates();
    // A service may create another through service(), which appends to serviceOrder_. An index
    // survives that, and as the size is read again each time, the new one is updated in the same
    // pass.
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->update();
    routines_.resume(false);
    runLateUpdates();
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->lateUpdate();
    routines_.resume(true);
    processDestroys();
    compactLists();
    if (preferences_ && preferences_->hasUnsavedChanges()) preferences_->save();
    inFrame_ = false;
}

void Runtime::run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) step(dt);
}

std::size_t Runtime::updateCount() const {
    return static_cast<std::size_t>(std::count_if(updateList_.begin(), updateList_.end(), [](Behaviour* b) { return b; }));
}

void Runtime::becameLive(Behaviour& b) {
    // Not yet started: it waits in the queue, and runStarts calls back here once start() has run.
    if (!b.started_) {
        if (!b.startQueued_) {
            b.startQueued_ = true;
            startQueue_.emplace_back(&b);
        }
        return;
    }
    if (!b.defaultUpdate_ && b.updateSlot_ < 0) {
        b.updateSlot_ = static_cast<int>(updateList_.size());
        updateList_.push_back(&b);
    }
    if (!b.defaultLateUpdate_ && b.lateSlot_ < 0) {
        b.lateSlot_ = static_cast<int>(lateList_.size());
        lateList_.push_back(&b);
    }
}

void Runtime::leftLive(Behaviour& b) {
    dropFromLists(b);
    if (b.routineCount_ > 0) routines_.stopAll(b);
}

void Runtime::dropFromLists(Behaviour& b) {
    if (b.updateSlot_ >= 0) {
        updateList_[static_cast<std::size_t>(b.updateSlot_)] = nullptr;
        b.updateSlot_ = -1;
        listsDirty_ = true;
    }
    if (b.lateSlot_ >= 0) {
        lateList_[static_cast<std::size_t>(b.lateSlot_)] = nullptr;
        b.lateSlot_ = -1;
        listsDirty_ = true;
    }
}

void Runtime::runStarts() {
    // A start() may make further behaviours live; repeating until the queue is empty starts them
    // in the same frame.
    while (!startQueue_.empty()) {
        std::vector<Ref<Behaviour>> queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& ref : queue) {
            Behaviour* b = ref.get();
            if (!b) continue;
            b->startQueued_ = false;
            if (!b->live_ || b->started_) continue;
            // Set before the call, so being disabled and enabled again inside start() does not
            // queue a second start.
            b->started_ = true;
            b->start();
            if (ref && b->live_) becameLive(*b);
        }
    }
}

void Runtime::runUpdates() {
    // Behaviours listed during this pass take slots from n on and are first reached in the next
    // frame.
    const std::size_t n = updateList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = updateList_[i];
        if (!b) continue;
        b->update();
        // The slot is compared before b is read, because a behaviour that left during its own
        // update may be gone. If defaultUpdate_ is set after the call, the slot is given up and
        // becameLive will not list it again.
        if (updateList_[i] == b && b->defaultUpdate_) {
            updateList_[i] = nullptr;
            b->updateSlot_ = -1;
            listsDirty_ = true;
        }
    }
}

void Runtime::runLateUpdates() {
    const std::size_t n = lateList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = lateList_[i];
        if (!b) continue;
        b->lateUpdate();
        if (lateList_[i] == b && b->defaultLateUpdate_) {
            lateList_[i] = nullptr;
            b->lateSlot_ = -1;
            listsDirty_ = true;
        }
    }
}

void Runtime::compactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    auto compact = [](std::vector<Behaviour*>& list, int Behaviour::*slot) {
        // Closes the gaps in place and keeps the order: with A, null, B in the list, B moves from
        // slot 2 to slot 1 and its stored index follows.
        std::size_t out = 0;
        for (Behaviour* b : list) {
            if (!b) continue;
            b->*slot = static_cast<int>(out);
            list[out++] = b;
        }
        list.resize(out);
    };
    compact(updateList_, &Behaviour::updateSlot_);
    compact(lateList_, &Behaviour::lateSlot_);
}

void Runtime::queueDestroy(GameObject& o) { destroyObjects_.emplace_back(&o); }

void Runtime::queueDestroy(Component& c) { destroyComponents_.emplace_back(&c); }

// Each list is moved out before it is walked, so requests made by handlers go to the member lists
// without disturbing the loop. Anything left after 64 rounds stays queued for the next call.
void Runtime::processDestroys() {
    // onDestroy handlers may ask for more; a bounded number of rounds catches them.
    for (int round = 0; round < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& c : components) {
            if (Component* comp = c.get()) comp->gameObject().removeComponentNow(*comp);
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& o : objects) {
            if (GameObject* obj = o.get()) obj->destroyImmediate();
        }
    }
}

bool Runtime::deferWake(Behaviour& b) {
    if (deferring()) {
        // Once in the list is enough: the wake brings it in line with its flags as they are then.
        if (!b.deferQueued_) {
            b.deferQueued_ = true;
            deferred_.emplace_back(&b);
        }
        return true;
    }
    // Outside a deferring scope only an assembling scene holds back a wake; the behaviour then
    // sleeps in the scene's list until wakeHeld.
    Scene& scene = b.gameObject().scene();
    if (!scene.assembling_) return false;
    scene.asleep_.emplace_back(&b);
    return true;
}

std::vector<Ref<Behaviour>> Runtime::takeDeferred(std::vector<Ref<Behaviour>>& list) {
    std::vector<Ref<Behaviour>> taken = std::move(list);
    list.clear();
    // The flags are cleared before any wake runs, so a behaviour can be put off again by a scope
    // opened during the wakes.
    for (auto& ref : taken) {
        if (Behaviour* b = ref.get()) b->deferQueued_ = false;
    }
    return taken;
}

void Runtime::endDefer() {
    // Only the outermost scope wakes: going from depth 2 to 1 returns here, going from 1 to 0
    // carries on.
    if (--deferDepth_ > 0) return;
    // Wake in the order the behaviours were made; those made meanwhile follow.
    while (!deferred_.empty()) {
        for (auto& ref : takeDeferred(deferred_)) {
            if (Behaviour* b = ref.get()) b->refreshLife();
        }
    }
}

void Runtime::holdDeferred(Scene& scene) {
    // Inside an outer scope the list is left alone, and the end of that scope deals with it.
    if (--deferDepth_ > 0) return;
    for (auto& ref : takeDeferred(deferred_)) scene.asleep_.push_back(std::move(ref));
}

void Runtime::wakeHeld(Scene& scene) {
    beginDefer();
    std::vector<Ref<Behaviour>> held = std::move(scene.asleep_);
    scene.asleep_.clear();
    for (auto& ref : held) {
        Behaviour* b = ref.get();
        // asleep_ may name a behaviour more than once, since deferWake adds to it without a check;
        // deferQueued_ lets only the first through.
        if (b && !b->deferQueued_) {
            b->deferQueued_ = true;
            deferred_.push_back(std::move(ref));
        }
    }
    endDefer();
}

namespace {

// Calls `fn` on every enabled behaviour; links are taken first so a handler that destroys
// others cannot leave a dangling pointer behind.
template <class F>
void toEveryEnabledBehaviour(F fn) {
    std::vector<Ref<Behaviour>> all;
    for (Behaviour* b : GameObject::findObjectsOfType<Behaviour>()) all.emplace_back(b);
    for (auto& ref : all) {
        // Tested at each call, as an earlier handler may have disabled or destroyed this one.
        if (Behaviour* b = ref.get(); b && b->isActiveAndEnabled()) fn(*b);
    }
}

}  // namespace

void Runtime::notifyPause(bool paused) {
    toEveryEnabledBehaviour([paused](Behaviour& b) { b.onApplicationPause(paused); });
}

void Runtime::notifyFocus(bool focused) {
    toEveryEnabledBehaviour([focused](Behaviour& b) { b.onApplicationFocus(focused); });
}

void Runtime::notifyQuit() {
    toEveryEnabledBehaviour([](Behaviour& b) { b.onApplicationQuit(); });
}

}  // namespace engine
