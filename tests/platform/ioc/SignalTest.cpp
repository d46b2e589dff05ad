/*
 * Checks a signal's listener list, above all when it changes while a dispatch is running:
 * listeners that remove themselves or others, add new ones, dispatch again or destroy the signal.
 * Other tests cover member function listeners, scoped listeners and the lifetime of what a
 * listener captures. Most listeners append to a local list or counter, and the tests compare that
 * with the expected calls.
 */
#include "ioc/Signal.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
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
    // The one-shot listener is not just skipped the second time but taken off the list.
    EXPECT_EQ(signal.listenerCount(), 1u);
}

TEST(Signal, ListenerRemovedDuringDispatchDoesNotRunAgain) {
    ioc::Signal<> signal;
    std::vector<int> calls;
    // Declared before the listener that captures it by reference, because the handle is only
    // assigned once the second listener has been added.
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
    // The first dispatch runs 1, which removes 2, and then 3, which removes itself. The second
    // runs only 1, whose repeated removal of the same handle changes nothing.
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(signal.listenerCount(), 1u);
}

TEST(Signal, ListenerAddedDuringDispatchRunsFromTheNextDispatch) {
    ioc::Signal<> signal;
    int added = 0;
    // The outer listener is one-shot, so the second dispatch does not add another inner one and
    // the count ends at 1.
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
        // Each call dispatches again from inside the listener: 0 leads to 1, 1 to 2, and 2 stops.
        if (depth < 2) signal.dispatch(depth + 1);
    });
    signal.dispatch(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(Signal, SignalDestroyedByItsOwnListenerStopsCleanly) {
    auto signal = std::make_unique<ioc::Signal<>>();
    int later = 0;
    // Destroys the signal while its own dispatch is still on the stack, so the dispatch must
    // notice this and not go on to the second listener.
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
    // Both receivers use the same method, so the object has to be part of the match; otherwise b
    // would lose its listener too.
    signal.removeListener(&a, &Receiver::onHit);
    signal.dispatch(5);
    EXPECT_EQ(a.hits, 0);
    EXPECT_EQ(b.hits, 5);
}

TEST(Signal, ScopedListenerLeavesWithItsOwnerAndOutlivesTheSignal) {
    auto signal = std::make_unique<ioc::Signal<>>();
    int hits = 0;
    {
        // The listener lives only as long as this variable. The dispatch inside the block counts,
        // the one after it does not, so hits stays at 1.
        auto scoped = signal->scoped([&] { ++hits; });
        signal->dispatch();
    }
    signal->dispatch();
    EXPECT_EQ(hits, 1);
    auto orphan = signal->scoped([&] { ++hits; });
    signal.reset();
    EXPECT_FALSE(orphan.active());  // and its destructor must not touch the dead signal
}

// Listeners of every size (kept in place or on the heap) and a ready-made std::function keep their state
// through removals, compaction and the signal's end, and release it exactly once.
TEST(Signal, ListenersOfEverySizeRunAndReleaseWhatTheyHoldOnce) {
    struct Big {
        // Makes the capture large: sixteen long longs take at least 128 bytes. They are all zero,
        // so adding an element to n leaves the number in the tag unchanged, while a badly moved
        // capture could show up as a wrong one.
        std::array<long long, 16> padding{};
    };
    auto held = std::make_shared<int>(0);
    std::vector<std::string> calls;
    const std::function<void(const int&)> ready = [held, &calls](const int& n) { calls.push_back("f" + std::to_string(n)); };
    {
        ioc::Signal<int> signal;
        signal.addListener([held, &calls](int n) { calls.push_back("small" + std::to_string(n)); });
        const auto gone = signal.addListener([held, &calls](int) { calls.push_back("removed"); });
        signal.addListener([held, &calls, big = Big{}](int n) { calls.push_back("big" + std::to_string(n + static_cast<int>(big.padding[3]))); });
        signal.addListener(ready);
        signal.addOnce([held, &calls, big = Big{}](int n) { calls.push_back("bigonce" + std::to_string(n + static_cast<int>(big.padding[0]))); });
        // One reference is the test's own, one sits in ready, and five are in the listeners,
        // including the copy of ready held by the signal.
        EXPECT_EQ(held.use_count(), 7);
        signal.removeListener(gone);  // compaction moves the later listeners down
        EXPECT_EQ(held.use_count(), 6);
        signal.dispatch(1);
        EXPECT_EQ(held.use_count(), 5);  // the one-shot listener is gone
        for (int i = 0; i < 40; ++i) signal.addListener([held](int) {});  // growth moves every listener
        signal.dispatch(2);
        // The five references left after the first dispatch plus forty new listeners.
        EXPECT_EQ(held.use_count(), 45);
    }
    EXPECT_EQ(held.use_count(), 2);  // this test's and the ready-made function's
    EXPECT_EQ(calls, (std::vector<std::string>{"small1", "big1", "f1", "bigonce1", "small2", "big2", "f2"}));
}

}  // namespace
