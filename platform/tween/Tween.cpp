/*
 * Forwards each call to the shared TweenState, so copies of a handle steer the same tween. On an
 * empty handle the setters do nothing and still return the handle, which keeps call chains valid.
 */
#include "tween/Tween.h"

namespace tween {

Tween& Tween::setDelay(float seconds) {
    if (state_) state_->delay = seconds > 0.f ? seconds : 0.f;
    return *this;
}

Tween& Tween::setEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
    if (state_) {
        // Zero plays becomes one; a negative count repeats forever.
        state_->loops = count == 0 ? 1 : count;
        state_->loopType = type;
    }
    return *this;
}

Tween& Tween::setIgnoreTimeScale(bool ignore) {
    if (state_) state_->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::onStart(std::function<void()> fn) {
    if (state_) state_->onStart = std::move(fn);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> fn) {
    if (state_) state_->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    if (state_) state_->onComplete = std::move(fn);
    return *this;
}

void Tween::kill(bool complete) {
    if (!isActive()) return;
    if (complete && state_->alive()) {
        // Jump to the end: far enough along that every loop (and child) is over.
        const float far = state_->span() + 1e6f;
        // An endless tween with a duration is never done in advanceTo(), so it is cut to one loop;
        // the jump can then finish it and run onComplete.
        if (state_->loops < 0) state_->loops = 1;
        state_->advanceTo(far);
    }
    state_->kill();
}

void Tween::pause() {
    if (state_) state_->paused = true;
}

void Tween::play() {
    if (state_) state_->paused = false;
}

// The phase alone is not enough: when the target is destroyed it stays unchanged until the
// manager's next update, so alive() is asked too.
bool Tween::isActive() const {
    return state_ && state_->phase != TweenState::Phase::Completed && state_->phase != TweenState::Phase::Killed &&
           state_->alive();
}

bool Tween::isPlaying() const { return isActive() && !state_->paused && state_->started; }

bool Tween::isComplete() const { return state_ && state_->phase == TweenState::Phase::Completed; }

}  // namespace tween
