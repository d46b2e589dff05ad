/*
 * Pulses a glow on the object's image while the behaviour is enabled. Starting goes through
 * stopping first, so at most one tween runs and each pulse begins from a transparent image.
 */
#include "login/PlayerProfileInfoAnimator.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::login {

void PlayerProfileInfoAnimator::play(std::string state) {
    state_ = std::move(state);
    if (isActiveAndEnabled()) startPulse();
}

void PlayerProfileInfoAnimator::onEnable() { startPulse(); }

void PlayerProfileInfoAnimator::onDisable() { stopPulse(); }

void PlayerProfileInfoAnimator::startPulse() {
    stopPulse();
    auto* glow = gameObject().getComponent<engine::Image>();
    if (glow == nullptr) return;  // nothing to show: the state is still recorded
    // Each fade takes 0.6 s and Yoyo reverses it, so a full pulse lasts 1.2 s; -1 repeats it
    // without end.
    pulse_ = tween::fade(*glow, 1.f, kPulseSeconds).setLoops(-1, tween::LoopType::Yoyo);
}

void PlayerProfileInfoAnimator::stopPulse() {
    if (pulse_.isActive()) pulse_.kill();
    pulse_ = {};
    if (auto* glow = gameObject().getComponent<engine::Image>()) {
        engine::Color c = glow->color();
        c.a = 0.f;
        glow->setColor(c);
    }
}

}  // namespace com::tarnwickgames::login
