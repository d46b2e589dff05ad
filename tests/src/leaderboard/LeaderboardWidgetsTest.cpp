// The kind table that the header, the cells and the bar share: columns, labels, captions, add-friend
// visibility and the cells' numbers.

#include <gtest/gtest.h>

#include "leaderboard/LeaderboardWidgets.h"

namespace {

using namespace com::tarnwickgames::leaderboard::v2;
using C = Column;

TEST(LeaderboardKinds, EachKindShowsItsColumnsLabelCaptionAndAddFriend) {
    struct Case {
        // One fresh row per kind. It supplies the kind for the layout, the text for the caption
        // and the counters for the cells, and those counters are all still zero.
        LeaderboardRow row;
        std::vector<Column> columns;
        std::optional<std::string> points, runs;
        std::string caption;
        bool addFriend;
    };
    auto level = std::make_shared<PLAYERLEVELLeaderboard>();
    // The caption is taken from the row and not from the layout, because the level board's caption
    // contains the level. "Club" gives "Club  LeaderBoard", and both spaces are part of the
    // expected text.
    level->playerLevel = "Club";
    const std::vector<Case> cases{
        {std::make_shared<XPLeaderboard>(), {C::Wins, C::Draws, C::Losses, C::Points, C::TotalMatches}, "XP", {},
         "XP LeaderBoard", false},
        {std::make_shared<HonorLeaderBoard>(), {C::Wins, C::Draws, C::Losses, C::Points, C::TotalMatches}, "HONOR", {},
         "Honor LeaderBoard", false},
        {std::make_shared<HighScoreLeaderboard>(), {C::RunsOrWickets, C::Balls, C::AddFriend}, {}, "RUNS", "Highest Score",
         true},
        {std::make_shared<MostRunsLeaderboard>(), {C::Matches, C::Balls, C::RunsOrWickets}, {}, "RUNS",
         "Leading Run Scorer", false},
        {std::make_shared<MostWicketsLeaderboard>(), {C::Matches, C::Balls, C::RunsOrWickets}, {}, "WICKETS",
         "Leading Wicket Taker", false},
        {level, {C::PlayerXp, C::AddFriend}, {}, {}, "Club  LeaderBoard", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const KindLayout layout = layoutOf(c.row->kind());
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_EQ(layout.pointsHeader, c.points);
        EXPECT_EQ(layout.runHeader, c.runs);
        EXPECT_EQ(layout.addFriend, c.addFriend);
        EXPECT_EQ(captionOf(*c.row), c.caption);
        // Every cell the kind fills has a shown header column.
        for (const auto& [column, value] : cellsOf(*c.row)) {
            // The check goes one way only. A cell must have a header column, but a column may lack
            // a cell: AddFriend is shown for high scores, whose cells are just the balls and the
            // runs.
            EXPECT_NE(std::find(c.columns.begin(), c.columns.end(), column), c.columns.end());
            EXPECT_EQ(value, "0");
        }
    }
}

TEST(LeaderboardKinds, CellsWriteLargeCountersAsThousandsAndSumTheMatches) {
    XPLeaderboard xp;
    xp.xp = 250750;
    // One below the point where the short form starts: 99999 is written in full, while the total
    // 99999 + 1 + 0 = 100000 becomes "100k". 250750 keeps its decimals as "250.75k".
    xp.wins = 99999;
    xp.draws = 1;
    xp.loses = 0;
    const auto cells = cellsOf(xp);
    const auto at = [&](Column c) {
        for (const auto& [column, value] : cells) {
            if (column == c) return value;
        }
        // A missing column yields "?" so that the comparison fails readably. The std::string is
        // needed because both returns of the lambda must have the same type.
        return std::string("?");
    };
    EXPECT_EQ(at(C::Points), "250.75k");
    EXPECT_EQ(at(C::Wins), "99999");
    EXPECT_EQ(at(C::TotalMatches), "100k");
    HighScoreLeaderboard high;
    high.maxRuns = 64;
    high.maxBalls = 30;
    // The comparison includes the order of the cells, balls before runs, although the header lists
    // the runs first. Cells are therefore matched to columns by their key and not by position.
    EXPECT_EQ(cellsOf(high), (std::vector<std::pair<Column, std::string>>{{C::Balls, "30"}, {C::RunsOrWickets, "64"}}));
}

TEST(LeaderboardKinds, SpriteNames) {
    // "default" has a sprite name of its own, while "avatar_03" is appended to the "ProfilePics-"
    // prefix.
    EXPECT_EQ(iconSprite("default"), "Leaderboard-SPRPlayerProfileIcon");
    EXPECT_EQ(iconSprite("avatar_03"), "ProfilePics-avatar_03");
    EXPECT_EQ(rankSprites(1), std::make_pair(std::string("Leaderboard-SPR_1stRankBadge"), std::string("Leaderboard-SPR_1stRankList")));
    // The spelling differs by rank: "RankList" for the first, "Ranklist" for the second and third.
    // The comparison is exact, so making them uniform would fail here.
    EXPECT_EQ(rankSprites(2).second, "Leaderboard-SPR_2ndRanklist");
    EXPECT_EQ(rankSprites(3).second, "Leaderboard-SPR_3rdRanklist");
}

}  // namespace
