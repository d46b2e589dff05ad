/*
 * Flies an object along a cubic curve and removes it at the end. The two start methods reset t and
 * the rate and then run animate, which advances t and asks getPointAtTime for the new place each
 * frame.
 */
#include "StandaloneDrag/BezierAnimation.h"

#include <string>

#include "engine/ReferenceMap.h"
#include "engine/Runtime.h"
#include "log/Log.h"

namespace StandaloneDrag {

void BezierAnimation::remapReferences(const engine::ReferenceMap& map) {
    txtPoints = map(txtPoints);
    p0 = map(p0);
    p1 = map(p1);
    p2 = map(p2);
    target = map(target);
}

std::optional<engine::Vec3> BezierAnimation::getPointAtTime(float at) const {
    if (!p0 || !p1 || !p2 || !target) return std::nullopt;
    const float u = 1.f - at;
    const engine::Vec3 a = p0->transform().position();
    const engine::Vec3 b = p1->transform().position();
    const engine::Vec3 c = p2->transform().position();
    const engine::Vec3 d = target->transform().position();
    // The four weights add up to 1. With p0 = p1 and p2 = target, t = 0.25 gives the target end
    // 0.140625 + 0.015625, about 16% of the way, and t = 0.5 gives half.
    return a * (u * u * u) + b * (3.f * u * u * at) + c * (3.f * u * at * at) + d * (at * at * at);
}

engine::Routine BezierAnimation::animate() {
    for (;;) {
        // Tested before advancing, so the last point is shown for a frame. At rate 2 with 0.125 s
        // frames, t reaches 1 on the fourth step and the fifth destroys the object.
        if (t >= 1.f) {
            gameObject().destroy();
            co_return;
        }
        t += mfRate * runtime().time().deltaTime();
        const std::optional<engine::Vec3> point = getPointAtTime(t);
        if (!point) {
            logging::warn("flight of '" + gameObject().name() + "' lost a control point; removed");
            gameObject().destroy();
            co_return;
        }
        transform().setPosition(*point);
        co_await engine::nextFrame();
    }
}

void BezierAnimation::doAnim() {
    mfRate = 2.f;
    t = 0.f;
    startRoutine(animate());
}

void BezierAnimation::doAnimTxt(engine::GameObject& startPoint, engine::GameObject& targetPoint, int xpPoints) {
    txtPoints = getComponent<engine::Text>();
    if (engine::Text* text = txtPoints.get()) text->setText(std::to_string(xpPoints));
    else logging::warn("flight of '" + gameObject().name() + "' has no label for its points");
    p0 = p1 = &startPoint;
    p2 = target = &targetPoint;
    t = 0.f;
    mfRate = 2.f;
    startRoutine(animate());
}

}  // namespace StandaloneDrag
