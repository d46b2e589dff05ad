/*
 * Starts a scale tween on the rectangle's game object and hangs the caller's optional callbacks on
 * it. Both entry points return at once; the callbacks are the only way to learn of the start or
 * the end.
 */
#include "common/PopupAnimation.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::common {

namespace {

// Takes the tween by reference so the callbacks land on the one just started. An empty
// std::function throws when called, so empty ones are not registered.
void attach(tween::Tween& tween, std::function<void()> onStart, std::function<void()> onComplete) {
    if (onStart) tween.onStart(std::move(onStart));
    if (onComplete) tween.onComplete(std::move(onComplete));
}

}  // namespace

void PopupAnimation::PADoPunchScaleVector(engine::RectTransform& rect, engine::Vec2 punch, float duration,
                                          std::function<void()> onStart, std::function<void()> onComplete) {
    // A 2D punch: z gets 0, so depth is not punched.
    auto tween = tween::punchScale(rect.gameObject(), engine::Vec3{punch.x, punch.y, 0.f}, duration, 10, 1.f);
    attach(tween, std::move(onStart), std::move(onComplete));
}

void PopupAnimation::PADoScaleVector(engine::RectTransform& rect, engine::Vec2 scale, float duration,
                                     std::function<void()> onStart, std::function<void()> onComplete) {
    auto tween = tween::scale(rect.gameObject(), engine::Vec3{scale.x, scale.y, 0.f}, duration);
    attach(tween, std::move(onStart), std::move(onComplete));
}

}  // namespace com::tarnwickgames::common
