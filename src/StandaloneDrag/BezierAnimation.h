#pragma once
// Moves its object along a cubic Bezier curve through the current world positions of four
// scene objects, and destroys the object when it arrives.

#include <optional>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/Vec3.h"

namespace StandaloneDrag {

class BezierAnimation : public engine::Behaviour {
public:
    // Curve parameter units per second.
    float mfRate = 1.f;
    // The curve parameter: 0 at p0, 1 at target.
    float t = 0.f;
    // The label showing the points of a text flight (set by doAnimTxt).
    engine::Ref<engine::Text> txtPoints;
    // Control points, read at every step so a moving point is followed.
    engine::Ref<engine::GameObject> p0, p1, p2, target;

    BezierAnimation() = default;
    BezierAnimation(const BezierAnimation&) = default;

    // The curve's world point at parameter `at`; nothing when a control point is gone.
    std::optional<engine::Vec3> getPointAtTime(float at) const;
    // The flight: each frame advances t by mfRate x frame time and moves the object; once t
    // reached 1 the object is destroyed. Its first step runs at once.
    engine::Routine animate();
    // Rate 2 from t 0, along the current points.
    void doAnim();
    // A straight, eased flight from `startPoint` to `targetPoint` showing `xpPoints` in the
    // object's own label.
    void doAnimTxt(engine::GameObject& startPoint, engine::GameObject& targetPoint, int xpPoints);

protected:
    void remapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace StandaloneDrag
