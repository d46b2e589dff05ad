#include "ioc/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Named : ioc::Signal<int, std::string> {};

TEST(Signal, ListenersRunInOrderWithArguments) {
    Named signal;
    std::vector<std::string> calls;
    signal.addListener([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    signal.addListener([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    signal.dispatch(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(Signal, OnceListenerRunsOnlyOnce) {
    ioc::Signal<> signal;
    int once = 0;
    int always = 0;
    signal.addOnce([&] { ++once; });
    signal.addListener([&] { ++always; });
    signal.dispatch();
    signal.dispatch();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
    EXPECT_EQ(signal.listenerCount(), 1u);
}

TEST(Signal, ListenerRemovedDuringDispatchDoesNotRunAgain) {
    ioc::Signal<> signal;
    std::vector<int> calls;
    ioc::Listener second;
    signal.addListener([&] {
        calls.push_back(1);
        signal.removeListener(second);  // removes a later listener of the same dispatch
    });
    second = signal.addListener([&] { calls.push_back(2); });
    ioc::Listener self;
    self = signal.addListener([&] {
        calls.push_back(3);
        signal.removeListener(self);
    });
    signal.dispatch();
    signal.dispatch();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(signal.listenerCount(), 1u);
}

TEST(Signal, ListenerAddedDuringDispatchRunsFromTheNextDispatch) {
    ioc::Signal<> signal;
    int added = 0;
    signal.addOnce([&] { signal.addListener([&] { ++added; }); });
    signal.dispatch();
    EXPECT_EQ(added, 0);
    signal.dispatch();
    EXPECT_EQ(added, 1);
}

TEST(Signal, RecursiveDispatchReachesEveryListener) {
    ioc::Signal<int> signal;
    std::vector<int> seen;
    signal.addListener([&](int depth) {
        seen.push_back(depth);
        if (depth < 2) signal.dispatch(depth + 1);
    });
    signal.dispatch(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(Signal, SignalDestroyedByItsOwnListenerStopsCleanly) {
    auto signal = std::make_unique<ioc::Signal<>>();
    int later = 0;
    signal->addListener([&] { signal.reset(); });
    signal->addListener([&] { ++later; });
    signal->dispatch();  // sanitizers check that nothing touches freed memory
    EXPECT_EQ(later, 0);
}

struct Receiver {
    int hits = 0;
    void onHit(int n) { hits += n; }
};

TEST(Signal, MemberListenerRemovedByTheSamePair) {
    ioc::Signal<int> signal;
    Receiver a;
    Receiver b;
    signal.addListener(&a, &Receiver::onHit);
    signal.addListener(&b, &Receiver::onHit);
    signal.removeListener(&a, &Receiver::onHit);
    signal.dispatch(5);
    EXPECT_EQ(a.hits, 0);
    EXPECT_EQ(b.hits, 5);
}

TEST(Signal, ScopedListenerLeavesWithItsOwnerAndOutlivesTheSignal) {
    auto signal = std::make_unique<ioc::Signal<>>();
    int hits = 0;
    {
        auto scoped = signal->scoped([&] { ++hits; });
        signal->dispatch();
    }
    signal->dispatch();
    EXPECT_EQ(hits, 1);
    auto orphan = signal->scoped([&] { ++hits; });
    signal.reset();
    EXPECT_FALSE(orphan.active());  // and its destructor must not touch the dead signal
}

}  // namespace
