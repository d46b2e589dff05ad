#pragma once
// Easing curves: map a tween's linear progress (0 to 1) to the value's progress.

namespace tween {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack, InOutSine };

// The eased progress; t is clamped to 0..1, and every curve gives 0 at 0 and 1 at 1.
float evaluate(Ease ease, float t);

}  // namespace tween
