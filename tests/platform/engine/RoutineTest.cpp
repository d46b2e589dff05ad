// Routines: waits end on the exact frame; stopping destroys the coroutine frame.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "log/Log.h"

using namespace engine;

namespace {

// Drives coroutines through a Runtime stepped by hand and checks on which frame they resume, in
// what order, and when their frames are freed. The fixture supplies a runtime, an object and a
// bare component to start routines on; the bodies write to vectors, counters or flags owned by the
// test, which are compared after the steps. Those locals are passed by reference, so they have to
// outlive the routine that writes to them.
struct Host : Behaviour {};

// Counts live coroutine frames through a guard local.
struct FrameGuard {
    // A local in a coroutine lives in its frame, so the count drops when the body finishes or when
    // a suspended frame is destroyed. The counter is held by reference and must outlive the
    // routine.
    explicit FrameGuard(int& live) : live_(live) { ++live_; }
    ~FrameGuard() { --live_; }
    int& live_;
};

class RoutineTest : public ::testing::Test {
protected:
    Runtime runtime;
    GameObject& object = GameObject::create("Host");
    Host& host = object.addComponent<Host>();
    std::vector<long long> marks;

    long long frame() { return runtime.time().frameCount(); }
};

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenOncePerFrame) {
    // The closure holds the captures, not the coroutine frame, so it is kept in a named local that
    // lives past the last resume.
    auto routine = [&]() -> Routine {
        marks.push_back(frame());
        co_await nextFrame();
        marks.push_back(frame());
        co_await nextFrame();
        marks.push_back(frame());
    };
    host.startRoutine(routine());
    EXPECT_EQ(marks, (std::vector<long long>{0}));
    // The body finishes in the second frame; the third would show a surplus resume, and the empty
    // routine list shows that it was dropped.
    runtime.run(3, 0.1f);
    EXPECT_EQ(marks, (std::vector<long long>{0, 1, 2}));
    EXPECT_EQ(runtime.routines().size(), 0u);
}

TEST_F(RoutineTest, SecondsEndOnTheExactFrame) {
    struct Case {
        float wait;
        float dt;
        long long frame;
    };
    // A wait ends on the first frame whose summed time reaches it: 0.3 s at 0.25 s a frame needs
    // 2. Sixty steps of 1/60 must not slip to 61 through rounding, and a wait of 0 still costs one
    // frame.
    for (const Case c : {Case{0.5f, 0.25f, 2}, Case{0.5f, 0.1f, 5}, Case{1.f, 1.f / 60.f, 60}, Case{0.f, 0.1f, 1},
                         Case{0.3f, 0.25f, 2}}) {
        Runtime local;
        auto& h = GameObject::create("H").addComponent<Host>();
        long long ended = -1;
        const long long begin = local.time().frameCount();
        // State comes in as parameters, which the coroutine frame stores; captures would dangle,
        // because this closure is a temporary gone after the statement.
        h.startRoutine([](float w, long long& out, Runtime& rt) -> Routine {
            co_await seconds(w);
            out = rt.time().frameCount();
        }(c.wait, ended, local));
        for (int i = 0; i < 100 && ended < 0; ++i) local.step(c.dt);
        EXPECT_EQ(ended - begin, c.frame) << "wait " << c.wait << " dt " << c.dt;
    }
}

TEST_F(RoutineTest, ScaledAndRealSecondsFollowTheirClocks) {
    runtime.time().setTimeScale(0.5f);
    long long scaledEnd = -1, realEnd = -1;
    host.startRoutine([](long long& out, Runtime& rt) -> Routine {
        co_await seconds(1.f);
        out = rt.time().frameCount();
    }(scaledEnd, runtime));
    host.startRoutine([](long long& out, Runtime& rt) -> Routine {
        co_await realSeconds(1.f);
        out = rt.time().frameCount();
    }(realEnd, runtime));
    // Eight frames of 0.25 s: real time reaches 1 s in frame 4, while scaled time gains 0.125 s a
    // frame and gets there in frame 8.
    runtime.run(8, 0.25f);
    EXPECT_EQ(realEnd, 4);
    EXPECT_EQ(scaledEnd, 8);
}

TEST_F(RoutineTest, EndOfFrameComesAfterTheLateUpdates) {
    struct Late : Behaviour {
        std::vector<std::string>* log = nullptr;
        void lateUpdate() override { log->push_back("late"); }
    };
    std::vector<std::string> log;
    object.addComponent<Late>().log = &log;
    host.startRoutine([](std::vector<std::string>& out) -> Routine {
        co_await endOfFrame();
        out.push_back("end");
        co_await nextFrame();
        out.push_back("next");
    }(log));
    // After the end-of-frame resume in the first step, the new wait carries into the second, where
    // it ends before lateUpdate runs.
    runtime.step(0.1f);
    runtime.step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"late", "end", "next", "late"}));
}

TEST_F(RoutineTest, WaitsUntilAConditionOrAnOperation) {
    bool flag = false;
    int stage = 0;
    runtime.scenes().registerScene("Level", [](Scene&) {});
    auto op = runtime.scenes().loadSceneAsync("Level", LoadSceneMode::Additive);
    host.startRoutine([](bool& f, int& s, std::shared_ptr<AsyncOperation> o) -> Routine {
        co_await until([&f] { return f; });
        s = 1;
        co_await until(o);
        s = 2;
    }(flag, stage, op));
    runtime.step(0.1f);
    EXPECT_EQ(stage, 0);
    flag = true;
    runtime.step(0.1f);
    EXPECT_EQ(stage, 1);
    runtime.run(3, 0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(stage, 2);
}

TEST_F(RoutineTest, StopsWhenDisabledDeactivatedOrDestroyedReleasingItsFrame) {
    int live = 0;
    auto forever = [](int& count) -> Routine {
        FrameGuard guard(count);
        // The loop has no exit, so only destroying the frame can release the guard.
        for (;;) co_await nextFrame();
    };
    host.startRoutine(forever(live));
    host.startRoutine(forever(live));
    EXPECT_EQ(live, 2);
    host.setEnabled(false);
    EXPECT_EQ(live, 0);
    host.setEnabled(true);
    host.startRoutine(forever(live));
    object.setActive(false);
    EXPECT_EQ(live, 0);
    object.setActive(true);
    host.startRoutine(forever(live));
    object.destroy();
    runtime.step(0.1f);
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObjectImmediately) {
    int live = 0;
    host.startRoutine([](int& count, GameObject& self) -> Routine {
        FrameGuard guard(count);
        co_await nextFrame();
        // The body is still running here, so its frame has to last until it suspends at the next
        // wait. The fixture's object and host must not be used after this.
        self.destroyImmediate();
        co_await nextFrame();
    }(live, object));
    runtime.step(0.1f);
    EXPECT_EQ(live, 0);
    runtime.step(0.1f);
}

TEST_F(RoutineTest, StopRoutineEndsOneAndAwaitingAChildWaitsForIt) {
    std::vector<std::string> log;
    auto child = [](std::vector<std::string>& out) -> Routine {
        out.push_back("child start");
        co_await nextFrame();
        co_await nextFrame();
        out.push_back("child end");
    };
    host.startRoutine([](std::vector<std::string>& out, auto makeChild) -> Routine {
        co_await makeChild(out);
        out.push_back("parent after child");
    }(log, child));
    RoutineId other = host.startRoutine([](std::vector<std::string>& out) -> Routine {
        co_await nextFrame();
        out.push_back("never");
    }(log));
    host.stopRoutine(other);
    runtime.run(4, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"child start", "child end", "parent after child"}));
}

TEST_F(RoutineTest, RefusesToStartOnAnInactiveObjectAndLogsAThrownError) {
    object.setActive(false);
    {
        logging::Capture capture;
        EXPECT_FALSE(host.startRoutine([]() -> Routine { co_return; }()));
        EXPECT_TRUE(capture.contains("cannot start", logging::Level::Warning));
    }
    object.setActive(true);
    logging::Capture capture;
    // The throw comes after a wait, so it happens inside step(), which must log the message and
    // drop the routine instead of letting the error out.
    host.startRoutine([]() -> Routine {
        co_await nextFrame();
        throw std::runtime_error("broken");
    }());
    runtime.step(0.1f);
    EXPECT_TRUE(capture.contains("broken"));
    EXPECT_EQ(runtime.routines().size(), 0u);
}

}  // namespace
