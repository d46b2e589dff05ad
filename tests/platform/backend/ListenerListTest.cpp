/*
 * Checks who hears a delivery while listeners come and go. join() returns a Membership, and the
 * listener stays on the list until that object leaves or is destroyed, so the tests keep each one
 * in a variable.
 */
#include "backend/ListenerList.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using List = backend::ListenerList<int>;

TEST(ListenerList, DeliversInJoinOrderUntilTheMembershipEnds) {
    List list;
    std::vector<std::pair<char, int>> heard;
    auto a = list.join([&](int v) { heard.emplace_back('a', v); });
    // Held in an optional so that reset() can destroy the membership halfway, which must end it
    // without a call to leave().
    std::optional<List::Membership> b = list.join([&](int v) { heard.emplace_back('b', v); });
    list.deliver(1);
    b.reset();
    list.deliver(2);
    EXPECT_EQ(heard, (std::vector<std::pair<char, int>>{{'a', 1}, {'b', 1}, {'a', 2}}));
    EXPECT_EQ(list.size(), 1u);
}

TEST(ListenerList, LeavingDuringDeliveryIsSafeAndTakesEffectAtOnce) {
    List list;
    std::vector<std::string> heard;
    // Both memberships are declared before any delivery, because the first handler refers to both
    // and runs only after second has been assigned.
    List::Membership second;
    List::Membership first = list.join([&](int) {
        heard.push_back("first");
        first.leave();   // itself, while its own handler runs
        second.leave();  // a listener still to come in this delivery
    });
    second = list.join([&](int) { heard.push_back("second"); });
    list.deliver(0);
    list.deliver(0);
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    EXPECT_EQ(list.size(), 0u);
}

TEST(ListenerList, JoiningDuringDeliveryWaitsForTheNextOne) {
    List list;
    int late = 0;
    List::Membership lateMember;
    auto m = list.join([&](int) {
        // The joined() test lets the handler join once; without it, every delivery would replace
        // lateMember with a new listener.
        if (!lateMember.joined()) lateMember = list.join([&](int) { ++late; });
    });
    list.deliver(0);
    EXPECT_EQ(late, 0);
    list.deliver(0);
    EXPECT_EQ(late, 1);
}

TEST(ListenerList, MembershipMayOutliveItsList) {
    List::Membership member;
    {
        List list;
        member = list.join([](int) {});
        EXPECT_TRUE(member.joined());
    }
    EXPECT_FALSE(member.joined());
    member.leave();  // nothing to leave, no crash
}
