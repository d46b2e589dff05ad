#pragma once
// A component that calls one callback every frame while its object is active: the host of
// pooled countdowns and per-frame updaters, so callers need no per-frame code of their own.

#include <functional>

#include "engine/Behaviour.h"

namespace com::tarnwickgames::common {

class FrameUpdateHook : public engine::Behaviour {
public:
    // Called every frame while set and the object is active.
    std::function<void()> OnUpdate;

protected:
    void update() override {
        if (!OnUpdate) return;
        // A copy, so a callback that clears or replaces OnUpdate (a stopped timer) runs to its end.
        auto callback = OnUpdate;
        callback();
    }
};

}  // namespace com::tarnwickgames::common
