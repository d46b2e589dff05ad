// Reading the daily bonus answers: the calendar's merge order, the claim kinds and the week index.

#include <gtest/gtest.h>

#include "dailybonus/DailyBonusRecords.h"

namespace {

using namespace com::tarnwickgames::dailybonus::v2;
using com::tarnwickgames::common::RewardType;
using nlohmann::json;

// The generic lambda is compiled for each alternative of the variant, so a new entry kind must
// also have a day member that converts to int, or this stops building.
int dayOf(const IDailyBonusData& entry) {
    return std::visit([](const auto& e) { return e.day; }, entry);
}

TEST(DailyBonusCalendar, PlainDaysThenTheWeekEntryThenTheSpecialDays) {
    // The text puts specialBonus first and dayBonus last, so the expected days 1, 2, 7, 30, 31
    // can't come from the order of the text.
    const auto answer = DeserialzeBonusData::fromJson(json::parse(R"({"remainingTime": -3, "Message": "hi",
        "ListOfDailyBonus": {"specialBonus": [{"day": 30, "isClaimed": true}, {"day": 31}],
                             "currentWeekBonus": {"day": 7, "isAvailableToClaim": true},
                             "dayBonus": [{"day": 1, "type": "Coin", "value": "50", "isClaimed": true},
                                          {"day": 2, "type": "Coin", "value": "75", "isAvailableToClaim": true}]}})"));
    EXPECT_FLOAT_EQ(answer.remainingTime, -3.f);
    EXPECT_EQ(answer.message, "hi");
    std::vector<IDailyBonusData> list;
    answer.data.MergeAll(list);
    // Fatal on purpose: the checks below index up to list[4], which a shorter list would not have.
    ASSERT_EQ(list.size(), 5u);
    const std::vector<int> days{1, 2, 7, 30, 31};
    for (std::size_t i = 0; i < days.size(); ++i) EXPECT_EQ(dayOf(list[i]), days[i]) << i;
    EXPECT_TRUE(std::holds_alternative<DailyBonusData>(list[1]));
    EXPECT_TRUE(std::holds_alternative<CurrentWeekBonusData>(list[2]));
    EXPECT_TRUE(std::holds_alternative<SpecialBonusData>(list[3]));
    EXPECT_EQ(std::get<DailyBonusData>(list[1]).value, "75");
    EXPECT_TRUE(std::get<SpecialBonusData>(list[3]).isClaimed);
}

TEST(DailyBonusCalendar, EmptyOrMissingListsLeaveTheWeekEntryAlone) {
    // Four ways to have no entries: empty lists, no lists, no "ListOfDailyBonus" at all, and an
    // answer that is an array instead of an object. Each still yields the one default week entry.
    for (const char* text : {R"({"ListOfDailyBonus": {"dayBonus": [], "specialBonus": []}})", R"({"ListOfDailyBonus": {}})",
                             R"({})", R"([])"}) {
        std::vector<IDailyBonusData> list;
        DeserialzeBonusData::fromJson(json::parse(text)).data.MergeAll(list);
        ASSERT_EQ(list.size(), 1u) << text;
        const auto& week = std::get<CurrentWeekBonusData>(list[0]);
        EXPECT_EQ(week.day, 0);
        EXPECT_FALSE(week.isAvailableToClaim);
        EXPECT_FALSE(week.isClaimed);
    }
}

TEST(DailyBonusClaim, EveryCoinKindIsCoinsAndOtherKindsAreCards) {
    struct Case {
        const char* answer;
        bool coins;
        int amount;
    };
    // Types 0, 1 and "Coins" count as coins, 5 and "Card" do not. The amount is read from text or
    // from a number; "lots" gives 0 yet stays a coin claim, and a card's amount is 0.
    for (const Case& c : {Case{R"({"Type": 0, "Value": "50", "Message": "a card!"})", true, 50},
                          Case{R"({"Type": 1, "Value": "60"})", true, 60}, Case{R"({"Type": "Coins", "Value": "70"})", true, 70},
                          Case{R"({"Type": 5, "Value": "Ace Batter", "LevelName": "Rare"})", false, 0},
                          Case{R"({"Type": "Card", "Value": "Ace"})", false, 0},
                          Case{R"({"Type": 0, "Value": "lots"})", true, 0}, Case{R"({"Type": 0, "Value": 40})", true, 40}}) {
        const auto claim = DailybonusClaimData::fromJson(json::parse(c.answer));
        EXPECT_EQ(claim.isCoins(), c.coins) << c.answer;
        EXPECT_EQ(claim.amount(), c.amount) << c.answer;
    }
    EXPECT_EQ(DailybonusClaimData::fromJson(json::parse(R"({"Type": 5, "LevelName": "Rare"})")).levelName, "Rare");
}

TEST(DailyBonusWeek, TheMinimumDayIndexIsTheWeekOfTheFirstClaimableDay) {
    struct Case {
        std::vector<std::size_t> claimable;
        int index;
    };
    // The expected index is the lowest claimable one rounded down to a multiple of 7: 9 gives 7,
    // 14 stays 14, 27 gives 21. Index 30 is expected to give 0, not 28, the same as when nothing
    // is claimable.
    for (const Case& c : {Case{{14}, 14}, Case{{30}, 0}, Case{{9, 20}, 7}, Case{{}, 0}, Case{{0}, 0}, Case{{6}, 0},
                          Case{{27}, 21}, Case{{28, 3}, 0}}) {
        DailyBonusObject calendar;
        // Valid indexes are 0 to 30, which just covers the largest case; a higher index in a case
        // would write past the end.
        calendar.data.resize(31);
        for (std::size_t i : c.claimable) calendar.data[i].isAvailableToClaim = true;
        // front() on an empty vector is undefined, so the case with no claimable day prints 0.
        EXPECT_EQ(calendar.GetMinDayIndex(), c.index) << (c.claimable.empty() ? 0 : c.claimable.front());
    }
}

}  // namespace
