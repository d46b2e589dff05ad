#include "common/FunctionTimer.h"

#include <algorithm>
#include <cmath>

#include "common/FrameUpdateHook.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "log/Log.h"

namespace com::tarnwickgames::common {

namespace {

// One shared holder of the hooks, kept across scene loads so an unload does not take the
// hooks of timers that other scenes still need.
engine::Ref<engine::GameObject>& poolParent() {
    static engine::Ref<engine::GameObject> parent;
    return parent;
}

}  // namespace

std::vector<std::shared_ptr<FunctionTimer>>& FunctionTimer::pool() {
    static std::vector<std::shared_ptr<FunctionTimer>> timers;
    return timers;
}

FunctionTimer* FunctionTimer::Handle::current() const {
    auto timer = timer_.lock();
    if (!timer || timer->isFree_ || timer->generation_ != generation_) return nullptr;
    return timer.get();  // the pool keeps it alive
}

bool FunctionTimer::Handle::isRunning() const { return current() != nullptr; }

float FunctionTimer::Handle::remaining() const {
    const FunctionTimer* timer = current();
    return timer ? timer->currentTime_ : 0.f;
}

FunctionTimer::Handle FunctionTimer::Create(float time, UpdateCallback onUpdate, SecondCallback onSecond,
                                            CompleteCallback onComplete, bool useUnscaledTime) {
    return start(nullptr, time, std::move(onUpdate), std::move(onSecond), std::move(onComplete), useUnscaledTime);
}

FunctionTimer::Handle FunctionTimer::Create(const engine::GameObject& owner, float time, UpdateCallback onUpdate,
                                            SecondCallback onSecond, CompleteCallback onComplete,
                                            bool useUnscaledTime) {
    return start(&owner, time, std::move(onUpdate), std::move(onSecond), std::move(onComplete), useUnscaledTime);
}

FunctionTimer::Handle FunctionTimer::start(const engine::GameObject* owner, float time, UpdateCallback onUpdate,
                                           SecondCallback onSecond, CompleteCallback onComplete,
                                           bool useUnscaledTime) {
    if (!engine::Runtime::currentOrNull()) {
        logging::error("FunctionTimer: no engine runtime; the countdown was not started");
        return {};
    }
    auto& timers = pool();
    std::shared_ptr<FunctionTimer> timer;
    for (auto& candidate : timers) {
        // A running timer whose hook is gone (its runtime ended) can never run again: reuse it.
        if (candidate->isFree_ || !candidate->host_) {
            timer = candidate;
            break;
        }
    }
    if (!timer) {
        timer = std::make_shared<FunctionTimer>();
        timers.push_back(timer);
    }
    timer->reset();
    (void)useUnscaledTime;  // accepted, not used: countdowns run on scaled time

    if (!timer->host_) {
        auto& parent = poolParent();
        if (!parent) {
            auto& made = engine::GameObject::create("Timers_Pool");
            made.keepAcrossLoads();
            parent = engine::Ref<engine::GameObject>(made);
        }
        auto& hostObject = engine::GameObject::create("Timer", parent.get());
        timer->host_ = engine::Ref<FrameUpdateHook>(hostObject.addComponent<FrameUpdateHook>());
        timer->parent_ = parent;
        hostObject.setActive(false);
    }

    timer->onUpdate_ = std::move(onUpdate);
    timer->onSecond_ = std::move(onSecond);
    timer->onComplete_ = std::move(onComplete);
    timer->time_ = timer->currentTime_ = timer->currentSec_ = time;
    timer->isFree_ = false;
    timer->owned_ = owner != nullptr;
    timer->owner_ = engine::Ref<const engine::GameObject>(owner);
    // Without an owner the countdown belongs to the scene active now, so an unload never leaves a
    // countdown calling into objects of a scene that is gone.
    timer->ownerSceneHandle_ =
        owner ? owner->scene().handle() : engine::Runtime::current().scenes().activeScene().handle();
    std::weak_ptr<FunctionTimer> weak = timer;
    const std::uint64_t generation = timer->generation_;
    timer->host_->OnUpdate = [weak, generation] {
        auto self = weak.lock();
        if (self && !self->isFree_ && self->generation_ == generation) self->step();
    };
    timer->host_->gameObject().setActive(true);
    return Handle(timer, generation);
}

void FunctionTimer::reset() {
    time_ = 0.f;
    currentTime_ = 0.f;
    useUnscaledTime_ = false;
    isFree_ = true;
    ++generation_;
    owned_ = false;
    owner_.reset();
    ownerSceneHandle_ = 0;
    onUpdate_ = nullptr;
    onSecond_ = nullptr;
    onComplete_ = nullptr;
    if (auto* host = host_.get()) {
        host->OnUpdate = nullptr;
        host->gameObject().setActive(false);
    }
}

void FunctionTimer::step() {
    if (owned_ && !owner_) {  // the owner went away without anyone stopping its countdown
        reset();
        return;
    }
    // The hook's callback holds this timer alive while it steps, even if a callback empties the pool.
    const std::uint64_t generation = generation_;
    auto stillMine = [&] { return !isFree_ && generation_ == generation; };

    currentTime_ -= host_->runtime().time().deltaTime();
    if (onUpdate_) {
        auto callback = onUpdate_;
        callback();
        if (!stillMine()) return;
    }
    if (currentTime_ < currentSec_ - 1.f) {
        currentSec_ -= 1.f;
        if (onSecond_) {
            auto callback = onSecond_;
            // Remaining whole seconds, rounded up; a frame that overshoots the end reports 0, not a negative count.
            callback(std::max(0, static_cast<int>(std::ceil(currentTime_))));
            if (!stillMine()) return;
        }
    }
    if (currentTime_ <= 0.f) {
        auto complete = std::move(onComplete_);
        reset();  // back in the pool before completion, so onComplete may start a new countdown
        if (complete) complete();
    }
}

void FunctionTimer::Stop(const Handle& handle) {
    if (FunctionTimer* timer = handle.current()) timer->reset();
}

void FunctionTimer::StopAll() {
    for (auto& timer : pool()) timer->reset();
}

bool FunctionTimer::ownedBy(const engine::Scene& scene) const {
    if (const engine::GameObject* owner = owner_.get()) return &owner->scene() == &scene;  // it may have moved
    return ownerSceneHandle_ == scene.handle();  // no owner, or a destroyed one: the scene it was made in
}

void FunctionTimer::StopTimersOfScene(const engine::Scene& scene) {
    for (auto& timer : pool()) {
        if (!timer->isFree_ && timer->ownedBy(scene)) timer->reset();
    }
}

void FunctionTimer::DestroyAll() {
    auto timers = std::move(pool());
    pool().clear();
    for (auto& timer : timers) {
        timer->isFree_ = true;
        ++timer->generation_;
        if (auto* host = timer->host_.get()) {
            host->OnUpdate = nullptr;
            host->gameObject().destroy();
        }
        timer->host_.reset();
    }
}

std::size_t FunctionTimer::poolSize() { return pool().size(); }

std::size_t FunctionTimer::runningCount() {
    std::size_t running = 0;
    for (auto& timer : pool()) running += timer->isFree_ ? 0 : 1;
    return running;
}

}  // namespace com::tarnwickgames::common
