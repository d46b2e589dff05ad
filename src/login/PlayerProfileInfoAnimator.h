#pragma once
// The idle animation of a playing-style choice on the first-time profile form: while enabled it plays its named
// state, a glow that fades in and out on its object's image, forever; switched off, it stops and the glow goes out.

#include <string>

#include "engine/Behaviour.h"
#include "tween/Tween.h"

namespace com::tarnwickgames::login {

class PlayerProfileInfoAnimator : public engine::Behaviour {
public:
    PlayerProfileInfoAnimator() = default;
    // A copy keeps the state only; it plays its own glow once enabled.
    PlayerProfileInfoAnimator(const PlayerProfileInfoAnimator& other)
        : engine::Behaviour(other), state_(other.state_) {}
    PlayerProfileInfoAnimator& operator=(const PlayerProfileInfoAnimator&) = delete;

    // The state an animator starts in.
    static constexpr const char* kIdleState = "Idle";
    // Seconds of one fade in (or out) of the glow.
    static constexpr float kPulseSeconds = 0.6f;

    // The state played while enabled.
    const std::string& state() const { return state_; }
    // Switches to `state` and plays it from the start when enabled.
    void play(std::string state);
    // The glow tween is running.
    bool isPlaying() const { return pulse_.isActive(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void startPulse();
    void stopPulse();

    std::string state_ = kIdleState;
    tween::Tween pulse_;
};

}  // namespace com::tarnwickgames::login
