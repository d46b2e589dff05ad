// The comparison bars' rounding, fill steps and the pie charts' wedges.

#include <gtest/gtest.h>

#include <vector>

#include "profile/ComparisonBars.h"

namespace {

using namespace com::tarnwickgames::profile::v2;

TEST(ComparisonBars, RoundingGoesToTheNearestAndHalvesToTheEvenNeighbour) {
    // The values ending in .5 that are listed here are exact in binary, so they are true ties: 2.5
    // and 12.5 go down to 2 and 12, 3.5 and 7.5 go up to 4 and 8. The text must agree with the
    // rounded number.
    const std::vector<std::pair<float, int>> cases{{2.5f, 2}, {7.5f, 8}, {12.5f, 12}, {36.7f, 37}, {7.3f, 7},
                                                   {0.49f, 0}, {3.5f, 4}, {0.f, 0}, {1.51f, 2}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(roundHalfEven(value), rounded) << value;
        EXPECT_EQ(numberText(value), std::to_string(rounded)) << value;
    }
}

// The numbers a bar shows pause by pause until it ends.
std::vector<std::string> fill(float target, bool whole, float scale) {
    std::vector<std::string> shown;
    float bar = 0.f;
    // The limit of 100 pauses turns a bar that never reports its end into a failed comparison
    // instead of an endless loop.
    for (int pause = 0; pause < 100; ++pause) {
        const FillStep step = fillStep(bar, target, whole, scale);
        bar = step.value;
        // The scale caps the shown number alone; the uncapped value is what goes into the next
        // step.
        shown.push_back(numberText(std::min(bar, scale)));
        if (step.done) return shown;
    }
    shown.push_back("never ends");
    return shown;
}

// A rate steps by an unrounded fifth. For 12.5 the bar passes 2.5, 5, 7.5, 10 and 12.5, shown as
// 2, 5, 8, 10 and 12, and a sixth pause repeats 12 before it ends. For 7.3 the fifth step reaches
// about 7.3, which the scale of 7 caps.
TEST(ComparisonBars, PlayerBarsFillByAFifthOfTheirValuePerPause) {
    struct Case {
        float target;
        bool whole;
        float scale;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {0.f, true, 0.f, {"0"}},                             // nothing to fill
        {3.f, true, 10.f, {"3"}},                            // below 5: at once
        {4.9f, false, 10.f, {"5"}},                          // a rate below 5 too
        {7.f, true, 10.f, {"1", "2", "3", "4", "5", "6", "7"}},  // steps of 7/5 rounded down
        {10.f, true, 10.f, {"2", "4", "6", "8", "10"}},
        {12.5f, false, 15.f, {"2", "5", "8", "10", "12", "12"}},
        // A rate whose rounding lies below it sets the scale: the bar stops there instead of stepping on.
        {7.3f, false, 7.f, {"1", "3", "4", "6", "7"}},
    };
    for (const Case& c : cases) EXPECT_EQ(fill(c.target, c.whole, c.scale), c.shown) << c.target;
}

// The largest value may come from either list: 250 from the first, and 7.5 rounded to 8 from the
// second. A group of zeros gives a scale of 0, which the fill test covers with its first case.
TEST(ComparisonBars, AGroupSharesTheLargestOfItsRoundedValuesAsScale) {
    EXPECT_EQ(groupScale({10, 250, roundHalfEven(36.7f)}, {3, 120, 22}), 250.f);
    EXPECT_EQ(groupScale({1, 2}, {roundHalfEven(7.5f), 3}), 8.f);
    EXPECT_EQ(groupScale({0, 0}, {0, 0}), 0.f);
}

// A wedge starts where the ones before it end, at minus 360 degrees times their summed share. For
// 2, 1 and 1 the starts are 0, -180 and -270. A total of zero must give empty wedges at angle 0
// rather than a division by zero, and an empty wedge after a full one starts at -360.
TEST(ComparisonBars, WedgesFollowEachOtherTowardsDecreasingAngles) {
    struct Case {
        std::vector<int> values;
        std::vector<Wedge> wedges;
    };
    const std::vector<Case> cases{
        {{2, 1, 1}, {{0.5f, 0.f}, {0.25f, -180.f}, {0.25f, -270.f}}},
        {{0, 0, 0}, {{0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}}},
        {{0, 3, 1}, {{0.f, 0.f}, {0.75f, 0.f}, {0.25f, -270.f}}},
        {{1, 0, 0}, {{1.f, 0.f}, {0.f, -360.f}, {0.f, -360.f}}},
    };
    for (const Case& c : cases) {
        float total = 0.f;
        for (int v : c.values) total += static_cast<float>(v);
        const auto wedges = pieWedges(c.values, 0.f, total);
        ASSERT_EQ(wedges.size(), c.wedges.size());
        for (std::size_t i = 0; i < wedges.size(); ++i) {
            EXPECT_FLOAT_EQ(wedges[i].fill, c.wedges[i].fill) << i;
            EXPECT_FLOAT_EQ(wedges[i].angle, c.wedges[i].angle) << i;
        }
    }
}

}  // namespace
