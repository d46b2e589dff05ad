// The time text of a wall post, in the device's local time.

#include <gtest/gtest.h>

#include "gameWall/PostTime.h"

namespace {

using com::tarnwickgames::gameWall::postTimeText;

// 5 March 2020 14:07:30 universal time.
constexpr double kPost = 1583417250000.0;
constexpr std::time_t kPostSeconds = 1583417250;

TEST(PostTime, TodayShowsTheTimeAndAnotherDayTheDateTooInLocalTime) {
    struct Case {
        std::time_t now;
        long offset;
        const char* text;
    };
    const std::vector<Case> cases{
        {kPostSeconds + 3600, 0, "14:07"},
        {kPostSeconds + 2 * 86400, 0, "03/05/2020  14:07"},
        {kPostSeconds - 86400, 0, "03/05/2020  14:07"},
        {kPostSeconds + 3600, 5 * 3600 + 1800, "19:37"},
        // 23:30 universal is already the next day at +5:30: compared and shown in local time.
        {kPostSeconds + 9 * 3600 + 1380, 5 * 3600 + 1800, "03/05/2020  19:37"},
        {kPostSeconds, -15 * 3600, "23:07"},
        {kPostSeconds + 2 * 3600, -15 * 3600, "03/04/2020  23:07"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(postTimeText(kPost, c.now, c.offset), c.text) << c.now << " " << c.offset;
    }
}

}  // namespace
