#pragma once
// The shared state behind a Tween handle (internal to the tween layer).

#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "tween/Ease.h"

namespace tween {

enum class LoopType { Restart, Yoyo };

struct TweenState {
    enum class Phase { Waiting, Playing, Completed, Killed };

    float duration = 0.f;
    float delay = 0.f;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    bool paused = false;
    bool inSequence = false;
    long long bornFrame = -1;  // not advanced in the frame it was made
    Phase phase = Phase::Waiting;
    bool started = false;
    double elapsed = 0.0;

    engine::Ref<engine::GameObject> target;  // the tween stops when it is destroyed
    bool hasTarget = false;
    std::function<bool()> targetAlive;         // extra check for component targets
    std::function<void()> capture;             // reads the start value when the tween starts
    std::function<void(float eased, float raw)> apply;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    // Sequences: children placed on the sequence's timeline.
    struct Child {
        float at = 0.f;
        std::shared_ptr<TweenState> tween;  // or a callback
        std::function<void()> callback;
        bool begun = false;
        bool finished = false;
    };
    std::vector<Child> children;
    bool isSequence = false;

    bool alive() const;
    // Length on a timeline: delay plus every loop (one loop when it loops forever).
    float span() const;
    // Moves the tween to `local` seconds after its start; returns true when it completed.
    bool advanceTo(double local);
    void begin();
    void finish();
    void kill();
};

}  // namespace tween
