#pragma once
// Tweens and callbacks on one timeline. A tween added to a sequence is driven by it (it no
// longer runs on its own); its own delay counts as part of its place on the timeline.

#include <functional>

#include "tween/Tween.h"

namespace tween {

class Sequence : public Tween {
public:
    // A new, empty sequence (it starts in the next frame like any tween).
    Sequence();

    // After everything added so far.
    Sequence& append(Tween tween);
    // At the same time as the last appended item.
    Sequence& join(Tween tween);
    // At `seconds` from the sequence's start.
    Sequence& insert(float seconds, Tween tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> callback);
    Sequence& insertCallback(float seconds, std::function<void()> callback);

private:
    void place(float at, Tween tween);
    float end_ = 0.f;
    float lastStart_ = 0.f;
};

}  // namespace tween
