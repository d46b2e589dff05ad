/*
 * Holds the list of running tweens and moves them forward on each update(). add() appends a state
 * stamped with its frame; update() adds the frame's time to each state, lets advanceTo() do the
 * rest, then sweeps out what has ended. Entries are removed only in that sweep, so an index into
 * the list stays valid while user callbacks run and add tweens.
 */
#include "tween/TweenManager.h"

#include <algorithm>

#include "tween/Tween.h"

namespace tween {

TweenManager& TweenManager::current() { return engine::Runtime::current().service<TweenManager>(); }

std::shared_ptr<TweenState> TweenManager::add(std::shared_ptr<TweenState> state) {
    state->bornFrame = runtime_.inFrame() ? runtime_.time().frameCount() : -1;
    tweens_.push_back(state);
    return state;
}

int TweenManager::killAll(const engine::GameObject& target, bool complete) {
    int n = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // A copy of the pointer, not a reference: with complete set, kill() runs callbacks that
        // may add tweens and reallocate the vector.
        auto state = tweens_[i];
        if (!state->hasTarget || state->target.get() != &target) continue;
        Tween handle(state);
        if (!handle.isActive()) continue;
        handle.kill(complete);
        ++n;
    }
    return n;
}

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& s) {
        return s->phase != TweenState::Phase::Completed && s->phase != TweenState::Phase::Killed;
    }));
}

namespace {

// Searches sequences to any depth, because a sequence is made without a target and its children
// leave the manager's list. Finished children no longer count.
bool actsOn(const TweenState& state, const engine::GameObject& target) {
    if (state.phase == TweenState::Phase::Completed || state.phase == TweenState::Phase::Killed) return false;
    if (state.hasTarget && state.target.get() == &target) return true;
    return std::any_of(state.children.begin(), state.children.end(), [&](const TweenState::Child& child) {
        return child.tween && !child.finished && actsOn(*child.tween, target);
    });
}

}  // namespace

bool TweenManager::acts(const engine::GameObject& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& state) { return actsOn(*state, target); });
}

void TweenManager::update() {
    if (tweens_.empty()) return;
    const long long frame = runtime_.time().frameCount();
    const float scaled = runtime_.time().deltaTime();
    const float unscaled = runtime_.time().unscaledDeltaTime();
    // Callbacks may add tweens; those wait for the next frame.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto state = tweens_[i];
        // A tween stamped with this frame waits, so it is not given time that passed before it was
        // made.
        if (state->inSequence || state->paused || state->bornFrame == frame) continue;
        if (state->phase == TweenState::Phase::Completed || state->phase == TweenState::Phase::Killed) continue;
        if (!state->alive()) {
            state->kill();
            continue;
        }
        state->elapsed += state->ignoreTimeScale ? unscaled : scaled;
        state->advanceTo(state->elapsed);
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](auto& s) {
                                     // Dropping a child here does not end it: its sequence holds
                                     // it by shared pointer and drives it.
                                     return s->inSequence || s->phase == TweenState::Phase::Completed ||
                                            s->phase == TweenState::Phase::Killed;
                                 }),
                  tweens_.end());
}

}  // namespace tween
