#pragma once
// A one-shot shower: spawns `coinsCount` copies of a template 0.2 s apart, each flying from a
// start point to a target point with its own BezierAnimation, then destroys its host object.
// Callers make a throwaway host, add this, and call startSwapAnimation.

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace StandaloneDrag {

class AnimateCoins : public engine::Behaviour {
public:
    // Seconds between two copies.
    static constexpr float spawnInterval = 0.2f;
    // Curve rate of every copy's flight (about 0.5 s).
    static constexpr float flightRate = 2.f;

    // How many copies; read at every step, so a second call changes a running shower.
    int coinsCount = 0;
    // The amount the caller passed; shown by nothing.
    int coins = 0;

    AnimateCoins() = default;
    AnimateCoins(const AnimateCoins&) = default;

    // Stores `count`, the template and `coins`, then starts spawning: copies go under the scene
    // object named `parentName` (the scene root when there is none, logged) and fly from
    // `startPoint` to `targetPoint`. The template must carry a BezierAnimation.
    void startSwapAnimation(engine::GameObject& startPoint, engine::GameObject& targetPoint, int count,
                            engine::GameObject& coinObject, std::string parentName, int coins);

    engine::GameObject* coinObject() const { return coinObject_.get(); }

private:
    engine::Routine spawn(engine::Ref<engine::GameObject> startPoint, engine::Ref<engine::GameObject> targetPoint,
                          std::string parentName);

    engine::Ref<engine::GameObject> coinObject_;
};

}  // namespace StandaloneDrag
