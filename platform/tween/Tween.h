#pragma once
// A handle to one running tween. Tweens start by themselves: a tween made during a frame
// first advances in the next frame, by that frame's scaled delta time (or unscaled with
// setIgnoreTimeScale), so it ends `delay + duration` seconds after it was made. The start
// value is read when the delay is over (then onStart runs). A tween whose target object is
// destroyed stops silently, without onComplete.
//
//     tween::anchorPosX(rect, 1200.f, 0.45f).setDelay(0.35f).setEase(tween::Ease::Linear)
//         .onComplete([] { ... });

#include <functional>
#include <memory>

#include "tween/Ease.h"
#include "tween/TweenState.h"

namespace tween {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween& setDelay(float seconds);
    Tween& setEase(Ease ease);
    // Plays `count` times (-1: forever), restarting or going back and forth.
    Tween& setLoops(int count, LoopType type = LoopType::Restart);
    Tween& setIgnoreTimeScale(bool ignore = true);
    Tween& onStart(std::function<void()> fn);
    Tween& onUpdate(std::function<void()> fn);
    Tween& onComplete(std::function<void()> fn);

    // Stops the tween; with `complete` it first jumps to its end and runs onComplete.
    void kill(bool complete = false);
    void pause();
    void play();

    // Neither completed nor killed (nor stopped by its target's destruction).
    bool isActive() const;
    bool isPlaying() const;
    bool isComplete() const;
    float duration() const { return state_ ? state_->duration : 0.f; }
    const std::shared_ptr<TweenState>& state() const { return state_; }

protected:
    std::shared_ptr<TweenState> state_;
};

}  // namespace tween
