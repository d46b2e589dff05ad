#pragma once
// Makers of the tweens the client uses. Each returns a running Tween handle; its target is
// the object (or the component's object) it moves, and destroying that object stops it.

#include <functional>

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"
#include "tween/Tween.h"

namespace tween {

// World position.
Tween move(engine::GameObject& target, engine::Vec3 to, float duration);
// Local position.
Tween localMove(engine::GameObject& target, engine::Vec3 to, float duration);
// Anchored position, both axes or one (the other axis is left as it is).
Tween anchorPos(engine::RectTransform& target, engine::Vec2 to, float duration);
Tween anchorPosX(engine::RectTransform& target, float to, float duration);
Tween anchorPosY(engine::RectTransform& target, float to, float duration);
// Local scale.
Tween scale(engine::GameObject& target, engine::Vec3 to, float duration);
Tween scale(engine::GameObject& target, float to, float duration);
// Shakes the local scale by `punch` and back to where it was: `vibrato` swings over the
// duration, shrinking to nothing; `elasticity` (0..1) is how far each swing goes back past
// the start. Ends exactly on the start scale.
Tween punchScale(engine::GameObject& target, engine::Vec3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.f);
// Alpha of a canvas group, or of a graphic's colour.
Tween fade(engine::CanvasGroup& target, float to, float duration);
Tween fade(engine::Graphic& target, float to, float duration);
// Any float, from `from` to `to`, handed to `set` each frame; stops with `owner` when given.
Tween to(float from, float to, float duration, std::function<void(float)> set, engine::GameObject* owner = nullptr);
// Runs `fn` after `seconds`; stops with `owner` when given.
Tween delayedCall(float seconds, std::function<void()> fn, engine::GameObject* owner = nullptr);
// Kills every tween on `target` (with `complete`, they jump to their end first); gives how many.
int killAll(engine::GameObject& target, bool complete = false);

}  // namespace tween
