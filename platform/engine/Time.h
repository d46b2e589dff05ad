#pragma once
// Frame time of the runtime. step(dt) gives the unscaled frame time; scaled time runs at
// timeScale. The wall clock is injectable so tests can set "now".

#include <chrono>
#include <functional>

namespace engine {

class Time {
public:
    using Clock = std::chrono::system_clock;

    // Scaled seconds of the current frame.
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled and unscaled seconds since the runtime started, at the current frame.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    // The unscaled clock (no real clock is read: the runtime is stepped explicitly).
    double realtimeSinceStartup() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
    // Number of frames begun so far.
    long long frameCount() const { return frameCount_; }

    // Wall-clock now: the system clock unless replaced.
    Clock::time_point now() const { return wallClock_ ? wallClock_() : Clock::now(); }
    void setWallClock(std::function<Clock::time_point()> clock) { wallClock_ = std::move(clock); }

private:
    friend class Runtime;
    void advance(float dt);

    float deltaTime_ = 0.f;
    float unscaledDeltaTime_ = 0.f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float timeScale_ = 1.f;
    long long frameCount_ = 0;
    std::function<Clock::time_point()> wallClock_;
};

}  // namespace engine
