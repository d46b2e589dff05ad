/*
 * Checks how match-end data and achievement entries are read from JSON: complete records, records
 * with parts left out, and records with members of the wrong type. A missing member keeps its
 * default, but one of the wrong type makes the whole parse fail. The error goes to the caller's
 * string if one is passed and to the log otherwise, and it names the path of the failing member.
 */
#include "game/v2/MatchSummaryData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/v2/AchievementReachableObject.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames::game::v2;
using com::tarnwickgames::common::CardType;
using nlohmann::json;

// The script data of a won push: the margin and the match-end data side by side.
const json wonPush = json::parse(R"({
    "WONBYRUNS": 12, "matchInterrupted": false, "gold": 40, "xp": 25,
    "keyMoment": [
        {"outcome": "SIX", "winnerCardName": "Bat_3", "winnerCardLevel": "Gold", "looserCardName": "Bowl_1",
         "looserCardLevel": "Bronze", "winnerCardType": 0, "looserCardType": "bowling"},
        {"outcome": "OUT", "winnerCardType": "ALLROUNDER", "looserCardType": 0}
    ],
    "rewardData": {"COINS": "50", "HINTS": "1", "CARDS": "2",
                   "CARD_DETAILS": [{"name": "Bat_9", "level": 3, "type": "BATTING", "levelName": "Silver"},
                                    {"name": "Bowl_4", "level": 1, "type": 1, "levelName": "Bronze"}]},
    "HUD": {"honor": 7, "playerCrickCoins": 550, "xpRank": 2, "playerLevel": "Rookie", "gold": 90, "xp": 125}
})");

// Card types arrive in several forms and must end up as the same values: 0 and "BATTING" are
// batting, 1 and "bowling" are bowling, so case does not matter. The HUD has its own gold and xp
// (90 and 125), which must not be mixed with the match's 40 and 25.
TEST(MatchSummaryData, WonPushReadsEveryPartByWireName) {
    auto data = MatchSummaryData::fromJson(wonPush);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->gold, 40);
    EXPECT_EQ(data->xp, 25);
    EXPECT_EQ(data->matchInterrupt, false);
    ASSERT_EQ(data->keyMoments.size(), 2u);
    EXPECT_EQ(data->keyMoments[0],
              (KeyMoment{"SIX", "Bat_3", "Gold", "Bowl_1", "Bronze", CardType::BATTING, CardType::BOWLING}));
    EXPECT_EQ(data->keyMoments[1].winnerCardType, CardType::ALLROUNDER);
    // Reward counts stay text as they came; turning them into numbers is left to whoever shows
    // them.
    EXPECT_EQ(data->reward.coins, "50");
    EXPECT_EQ(data->reward.hints, "1");
    EXPECT_EQ(data->reward.cards, "2");
    ASSERT_EQ(data->reward.cardDetails.size(), 2u);
    EXPECT_EQ(data->reward.cardDetails[0], (CardDetails{"Bat_9", 3, CardType::BATTING, "Silver"}));
    EXPECT_EQ(data->reward.cardDetails[1].type, CardType::BOWLING);
    EXPECT_EQ(data->hud, (HudData{7, 550, 2, "Rookie", 90, 125}));
    EXPECT_EQ(data->playerSummary, ScoreSummary{}) << "filled by the client, not from the wire";
}

// Only gold and xp are present. The missing parts must equal default-constructed ones, so a reader
// of the data needs no separate check for absence.
TEST(MatchSummaryData, DrawnPushWithoutOptionalPartsKeepsDefaults) {
    auto data = MatchSummaryData::fromJson({{"gold", 10}, {"xp", 5}});
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->matchInterrupt);
    EXPECT_TRUE(data->keyMoments.empty());
    EXPECT_EQ(data->reward, Reward{});
    EXPECT_EQ(data->hud, HudData{});
}

struct Malformed {
    const char* name;
    json value;
    // Text expected inside the error message. It is a path from the root, with list positions
    // counted from 0.
    const char* failingMember;
};

class MalformedMatchSummary : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedMatchSummary, FailsNamingThePathAndLogsWithoutASink) {
    const Malformed& c = GetParam();
    std::string why;
    EXPECT_FALSE(MatchSummaryData::fromJson(c.value, &why));
    EXPECT_THAT(why, ::testing::HasSubstr(c.failingMember));
    // Capture starts after the first parse, so the log entry checked below must come from the
    // second, which is given no string for the error.
    logging::Capture log;
    EXPECT_FALSE(MatchSummaryData::fromJson(c.value));
    EXPECT_TRUE(log.contains("match-end data"));
}

// "KeyMomentNotAList" has one brace level fewer than the cases after it, which makes the value an
// object instead of a list of objects. In "SecondRewardCardBroken" the first card is valid, so the
// path must say [1]: one bad entry fails the record instead of being skipped. Card types are
// refused both as an unknown word and as a number out of range.
INSTANTIATE_TEST_SUITE_P(
    Records, MalformedMatchSummary,
    ::testing::Values(
        Malformed{"NotAnObject", json("won"), ""},
        Malformed{"GoldAsText", {{"gold", "40"}}, "gold"},
        Malformed{"KeyMomentNotAList", {{"keyMoment", {{"outcome", "SIX"}}}}, "keyMoment"},
        Malformed{"UnknownCardType", {{"keyMoment", {{{"winnerCardType", "KEEPER"}}}}}, "keyMoment[0].winnerCardType"},
        Malformed{"CardTypeOutOfRange", {{"keyMoment", {{{"looserCardType", 5}}}}}, "keyMoment[0].looserCardType"},
        Malformed{"CoinsAsNumber", {{"rewardData", {{"COINS", 50}}}}, "rewardData.COINS"},
        Malformed{"SecondRewardCardBroken",
                  {{"rewardData", {{"CARD_DETAILS", {{{"level", 1}}, {{"level", "one"}}}}}}},
                  "rewardData.CARD_DETAILS[1].level"},
        Malformed{"InterruptedAsText", {{"matchInterrupted", "yes"}}, "matchInterrupted"},
        Malformed{"HudNotAnObject", {{"HUD", {1, 2}}}, "HUD"},
        Malformed{"HudCoinsAsText", {{"HUD", {{"playerCrickCoins", "550"}}}}, "HUD.playerCrickCoins"}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

// The keys begin with a capital letter, unlike the members they fill. A number sent as text is not
// converted: "7" fails the entry, and so does an array in place of an object.
TEST(AchievementReachableObject, ReadsByWireNameAndRefusesWrongTypes) {
    auto entry = AchievementReachableObject::fromJson(
        {{"Icon", "win10"}, {"DisplayName", "Win 10 matches"}, {"CurrentValue", 7}, {"RequiredValue", 10}});
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->icon, "win10");
    EXPECT_EQ(entry->displayName, "Win 10 matches");
    EXPECT_EQ(entry->currentValue, 7);
    EXPECT_EQ(entry->requiredValue, 10);

    logging::Capture log;
    EXPECT_FALSE(AchievementReachableObject::fromJson({{"Icon", "win10"}, {"CurrentValue", "7"}}));
    EXPECT_FALSE(AchievementReachableObject::fromJson(json::array()));
    EXPECT_TRUE(log.contains("CurrentValue"));
}

}  // namespace
