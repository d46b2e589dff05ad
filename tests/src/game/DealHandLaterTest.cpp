/*
 * Steps an engine runtime by hand in tenths of a second and counts how often dealHandLater raises
 * its signal. One routine runs on a host that lives, a second on a host destroyed after one step;
 * both share the counter, so it must still be 1 at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/v2/GamePlayMediator.h"
#include "game/v2/GamePlaySignals.h"

namespace {

using namespace com::tarnwickgames;

struct Host : engine::Behaviour {};

// The delayed deal waits two seconds of game time, deals once, and dies quietly with its object.
TEST(DealHandLaterTest, DealsOnceAfterTwoSecondsAndNotAfterItsObjectIsGone) {
    engine::Runtime runtime;
    auto signal = std::make_shared<game::v2::InitHandCardsSignal>();
    int deals = 0;
    auto heard = signal->scoped([&] { ++deals; });

    auto& host = engine::GameObject::create("DealHost").addComponent<Host>();
    host.startRoutine(game::v2::dealHandLater(signal));
    // 19 steps make 1.9 s, just short of the delay. Three more make 2.2 s, which leaves room for
    // float rounding.
    for (int i = 0; i < 19; ++i) runtime.step(0.1f);
    EXPECT_EQ(deals, 0) << "dealt before two seconds";
    for (int i = 0; i < 3; ++i) runtime.step(0.1f);
    EXPECT_EQ(deals, 1);
    for (int i = 0; i < 30; ++i) runtime.step(0.1f);
    EXPECT_EQ(deals, 1) << "dealt twice";

    auto& gone = engine::GameObject::create("GoneHost").addComponent<Host>();
    gone.startRoutine(game::v2::dealHandLater(signal));
    runtime.step(0.1f);
    gone.gameObject().destroy();
    for (int i = 0; i < 30; ++i) runtime.step(0.1f);
    EXPECT_EQ(deals, 1) << "a destroyed screen still dealt";
}

}  // namespace
