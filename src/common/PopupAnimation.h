#pragma once
// Two popup tweens on a rectangle's scale, with optional start and completion callbacks.

#include <functional>

#include "engine/Vec2.h"

namespace engine {
class RectTransform;
}

namespace com::tarnwickgames::common {

class PopupAnimation {
public:
    PopupAnimation() = delete;
    // Punches the scale by (punch.x, punch.y, 0) over `duration`, vibrato 10, elasticity 1.
    static void PADoPunchScaleVector(engine::RectTransform& rect, engine::Vec2 punch, float duration,
                                     std::function<void()> onStart = {}, std::function<void()> onComplete = {});
    // Tweens the scale to (scale.x, scale.y, 0) over `duration`.
    static void PADoScaleVector(engine::RectTransform& rect, engine::Vec2 scale, float duration,
                                std::function<void()> onStart = {}, std::function<void()> onComplete = {});
};

}  // namespace com::tarnwickgames::common
