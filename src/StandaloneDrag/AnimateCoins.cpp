/*
 * Spawns copies of a template at a fixed interval and starts a curve flight on each. The count and
 * template live in members that the running routine rereads at each step, while the end points and
 * parent name belong to the routine itself. Each copy then flies and destroys itself independently
 * of the host.
 */
#include "StandaloneDrag/AnimateCoins.h"

#include <utility>

#include "StandaloneDrag/BezierAnimation.h"
#include "log/Log.h"

namespace StandaloneDrag {

void AnimateCoins::startSwapAnimation(engine::GameObject& startPoint, engine::GameObject& targetPoint, int count,
                                      engine::GameObject& coinObject, std::string parentName, int coinsAmount) {
    coinsCount = count;
    coinObject_ = &coinObject;
    coins = coinsAmount;
    // The routine outlives this call, so it gets Refs and its own string instead of the caller's
    // references.
    startRoutine(spawn(&startPoint, &targetPoint, std::move(parentName)));
}

engine::Routine AnimateCoins::spawn(engine::Ref<engine::GameObject> startPoint, engine::Ref<engine::GameObject> targetPoint,
                                    std::string parentName) {
    for (int i = 0;; ++i) {
        engine::GameObject* original = coinObject_.get();
        // Checked before each copy, so the host outlasts the last one by an interval: with a count
        // of 3, copies come at 0, 0.2 and 0.4 s and the host goes at 0.6 s. A count of zero or
        // less destroys it without a copy.
        if (i >= coinsCount || !original || !startPoint || !targetPoint) {
            if (i < coinsCount) logging::warn("coin shower lost its template or end points; stopped");
            gameObject().destroy();
            co_return;
        }
        engine::GameObject& copy = engine::GameObject::instantiate(*original, nullptr, false);
        copy.transform().setPosition({0.f, 0.f, 0.f});
        copy.transform().setLocalEulerAngles({0.f, 0.f, 0.f});
        engine::GameObject* parent = engine::GameObject::find(parentName);
        if (!parent) logging::warn("coin shower: no object named '" + parentName + "'; copy left at the scene root");
        copy.setParent(parent, true);
        // Set after parenting, because keeping the world placement can change the local scale.
        copy.transform().setLocalScale({1.f, 1.f, 1.f});
        if (!copy.activeSelf()) copy.setActive(true);

        BezierAnimation* flight = copy.getComponent<BezierAnimation>();
        if (!flight) {
            logging::error("coin shower: template '" + original->name() + "' has no flight; copy removed");
            copy.destroy();
        } else {
            // Doubling both ends makes the path a straight line that starts and ends slowly.
            flight->p0 = flight->p1 = startPoint;
            flight->p2 = flight->target = targetPoint;
            flight->mfRate = flightRate;
            flight->t = 0.f;
            flight->startRoutine(flight->animate());
        }
        co_await engine::seconds(spawnInterval);
    }
}

}  // namespace StandaloneDrag
