/*
 * Computes the eased progress with one closed formula per curve, after both ends have been
 * answered exactly.
 */
#include "tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tween {

float evaluate(Ease ease, float t) {
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    constexpr float back = 1.70158f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.f - t);
    // The two halves mirror each other and meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives
    // 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
        const float u = 1.f - t;
        return 1.f - u * u * u;
    }
    case Ease::InOutCubic: return t < 0.5f ? 4.f * t * t * t : 1.f - 4.f * (1.f - t) * (1.f - t) * (1.f - t);
    // Dips below 0 before rising: t = 0.5 gives about -0.088, so callers must accept values
    // outside 0..1. OutBack mirrors it and passes 1.
    case Ease::InBack: return t * t * ((back + 1.f) * t - back);
    case Ease::OutBack: {
        const float u = t - 1.f;
        return 1.f + u * u * ((back + 1.f) * u + back);
    }
    case Ease::InOutSine: return 0.5f * (1.f - std::cos(std::numbers::pi_v<float> * t));
    }
    return t;
}

}  // namespace tween
