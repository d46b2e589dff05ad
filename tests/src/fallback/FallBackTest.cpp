/*
 * Checks a countdown that is started by a step's id and, when it runs out, dispatches that id
 * again for the game to act on. A request goes in through FallBackSignal, the view counts game
 * time, and the fixture records each id that comes out together with the time it came. There is
 * one countdown at a time: a new request replaces it, and an unknown id or the disable signal
 * stops it. Time moves in half-second frames, so expected times are bracketed and not matched
 * exactly.
 */
#include "fallback/FallBackView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RootFixture.h"
#include "fallback/FallBackMediator.h"
#include "fallback/FallBackModule.h"
#include "fallback/FallBackSignals.h"
#include "log/Log.h"
#include "main/MainSignals.h"

namespace {

using namespace com::tarnwickgames;

class FallBackTest : public testsupport::RootFixture {
protected:
    // The pairing comes before the view is built, so that the view finds its mediator. The
    // listener stores the game time with each id, which lets a test tell a restarted countdown
    // from the first one.
    FallBackTest() {
        // As the root context pairs them.
        root().mediationBinder().bind<fallback::FallBackView>().to<fallback::FallBackMediator>();
        view = fallback::buildFallBackView().getComponent<fallback::FallBackView>();
        ready = get<main::FallBackReadyToDispatchSignal>()->scoped([this](const std::string& id) {
            dispatched.emplace_back(id, runtime.time().time());
        });
    }

    void request(const std::string& id) { get<fallback::FallBackSignal>()->dispatch(id); }
    // Runs whole half-second frames.
    void run(float seconds) {
        // The small margin keeps a rounding error in `seconds` from adding a frame: run(4.5) takes
        // nine frames, from t = 0 to t = 4.0.
        for (float t = 0.f; t < seconds - 1e-4f; t += 0.5f) runtime.step(0.5f);
    }

    fallback::FallBackView* view = nullptr;
    ioc::ScopedListener ready;
    std::vector<std::pair<std::string, float>> dispatched;
};

TEST_F(FallBackTest, EachStepWaitsItsOwnTime) {
    struct Case {
        const char* id;
        float seconds;
    };
    // Each wait is checked from both sides. "tossSelection" with 5 seconds must be silent after
    // 4.5 and must have fired by 5.5.
    for (const Case& c : {Case{"tossSelection", 5.f}, Case{"jobSelection", 7.f}, Case{"getJob", 8.f},
                          Case{"playCard", 9.f}}) {
        dispatched.clear();
        request(c.id);
        run(c.seconds - 0.5f);
        EXPECT_TRUE(dispatched.empty()) << c.id;
        run(1.f);
        ASSERT_EQ(dispatched.size(), 1u) << c.id;
        EXPECT_EQ(dispatched[0].first, c.id);
        // Ten more seconds is longer than the longest wait in the table, so a countdown that
        // repeated itself would show up here.
        run(10.f);
        EXPECT_EQ(dispatched.size(), 1u) << c.id;
    }
}

TEST_F(FallBackTest, ARepeatedRequestRestartsTheCountdown) {
    const float start = runtime.time().time();
    request("getJob");
    run(5.f);
    request("getJob");
    run(20.f);
    ASSERT_EQ(dispatched.size(), 1u);
    EXPECT_EQ(dispatched[0].first, "getJob");
    // The second request comes at 5 seconds and "getJob" waits 8, which makes 13. Without the
    // restart it would fire at about 8. The tolerance is one half-second frame and a little for
    // rounding.
    EXPECT_NEAR(dispatched[0].second - start, 13.f, 0.51f);
}

TEST_F(FallBackTest, AnUnknownStepCancelsAndStartsNothing) {
    request("getJob");
    run(3.f);
    request("lookingForOpponent");
    run(20.f);
    EXPECT_TRUE(dispatched.empty());
    // The unknown id still replaces the stored one, although no countdown belongs to it.
    // Disabling, in contrast, leaves the id empty.
    EXPECT_EQ(view->fallBackId, "lookingForOpponent");
}

TEST_F(FallBackTest, DisablingCancelsTheCountdown) {
    request("playCard");
    run(4.f);
    get<fallback::DisableFallBackSignal>()->dispatch();
    run(20.f);
    EXPECT_TRUE(dispatched.empty());
    EXPECT_EQ(view->fallBackId, "");
}

TEST_F(FallBackTest, TheRootsFallBackCommandEndsWithoutHarm) {
    logging::Capture log;
    request("getJob");
    run(9.f);
    // The dispatch must really have happened, or the quiet log and the empty command count below
    // would hold without the command having run.
    ASSERT_EQ(dispatched.size(), 1u);
    // The root shares its first-generation collaborators: "getJob" ends it at once, quietly.
    EXPECT_FALSE(log.mentions("FallBackCommand"));
    // A command that waited for something would still be counted here. The frame after it lets any
    // leftover work run while the test is watching.
    EXPECT_EQ(root().commandBinder().runningCount(), 0u);
    runtime.step(0.5f);
}

}  // namespace
