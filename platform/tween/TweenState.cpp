/*
 * Turns a time since the start into a tween's effect. advanceTo() waits out the delay, calls
 * begin(), then either walks a sequence's children or works out loop and progress for apply(), and
 * calls finish() at the end. Callbacks may kill the tween midway, so the phase is checked again
 * after they run.
 */
#include "tween/TweenState.h"

#include <cmath>

namespace tween {

bool TweenState::alive() const {
    if (hasTarget && !target) return false;
    if (targetAlive && !targetAlive()) return false;
    return true;
}

float TweenState::span() const { return delay + duration * static_cast<float>(loops > 0 ? loops : 1); }

void TweenState::begin() {
    if (started) return;
    started = true;
    phase = Phase::Playing;
    // The start value is read before onStart runs, and only once, so each loop starts from the
    // same value.
    if (capture) capture();
    if (onStart) onStart();
}

void TweenState::finish() {
    phase = Phase::Completed;
    if (onComplete) onComplete();
}

void TweenState::kill() { phase = Phase::Killed; }

bool TweenState::advanceTo(double local) {
    if (phase == Phase::Completed || phase == Phase::Killed) return false;
    if (local < delay) return false;
    begin();
    if (phase == Phase::Killed) return false;
    const double active = local - delay;
    if (isSequence) {
        for (auto& c : children) {
            if (phase == Phase::Killed) return false;
            if (active + 1e-7 < c.at || c.finished) continue;
            if (c.callback) {
                // Marked first, so a callback that completes its own sequence with kill(true) is
                // not run a second time.
                c.finished = true;
                c.callback();
                continue;
            }
            if (!c.tween || !c.tween->alive() || c.tween->phase == Phase::Killed) {
                c.finished = true;
                continue;
            }
            if (c.tween->advanceTo(active - c.at)) c.finished = true;
        }
        bool all = true;
        for (auto& c : children) all = all && c.finished;
        if (!all || phase == Phase::Killed) return false;
        finish();
        return true;
    }
    const bool forever = loops < 0;
    const double total = static_cast<double>(duration) * (forever ? 1.0 : loops);
    bool done = false;
    float t = 1.f;
    int loop = 0;
    if (duration <= 0.f) {
        done = true;
    } else if (!forever && active + 1e-7 >= total) {
        done = true;
        // The last loop's index decides where Yoyo ends: with 2 loops it is 1, so t = 1 flips to 0
        // and the value is back at its start.
        loop = loops - 1;
    } else {
        loop = static_cast<int>(std::floor(active / duration));
        // With a duration of 0.5 and 0.7 active seconds, loop is 1 and t is 0.4, which Yoyo flips
        // to 0.6.
        t = static_cast<float>((active - loop * static_cast<double>(duration)) / duration);
    }
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.f - t;
    if (apply) apply(evaluate(ease, t), t);
    if (onUpdate) onUpdate();
    if (!done || phase == Phase::Killed) return false;
    finish();
    return true;
}

}  // namespace tween
