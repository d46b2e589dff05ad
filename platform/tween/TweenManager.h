#pragma once
// Drives every tween of a runtime; a runtime service made on first use.

#include <memory>
#include <vector>

#include "engine/Runtime.h"
#include "engine/RuntimeService.h"
#include "tween/TweenState.h"

namespace tween {

class TweenManager : public engine::RuntimeService {
public:
    explicit TweenManager(engine::Runtime& runtime) : runtime_(runtime) {}

    // The manager of the current runtime.
    static TweenManager& current();

    // Registers a new tween (stamped with the frame it was made in) and hands it back.
    std::shared_ptr<TweenState> add(std::shared_ptr<TweenState> state);
    // Kills every tween on `target`; with `complete` they jump to their end first. Gives how many.
    int killAll(const engine::GameObject& target, bool complete = false);
    // Tweens neither completed nor killed.
    std::size_t activeCount() const;
    // Whether a tween not ended yet, alone or in a sequence, acts on `target` (moves, fades, scales it).
    bool acts(const engine::GameObject& target) const;

    void update() override;

private:
    engine::Runtime& runtime_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace tween
