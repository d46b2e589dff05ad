/*
 * Advances the frame clocks by one step, keeping scaled and unscaled totals side by side.
 */
#include "engine/Time.h"

namespace engine {

void Time::advance(float dt) {
    if (!(dt >= 0.f)) dt = 0.f;  // also rejects NaN
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    time_ += static_cast<double>(deltaTime_);
    unscaledTime_ += static_cast<double>(dt);
}

}  // namespace engine
