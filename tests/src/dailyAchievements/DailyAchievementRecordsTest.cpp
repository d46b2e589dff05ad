// The daily missions records as read from the backend's answers, and the names the panel tells apart.

#include <gtest/gtest.h>

#include "dailyAchievements/DailyAchievementItemView.h"
#include "dailyAchievements/DailyAchievementRecords.h"

namespace {

using namespace com::tarnwickgames::dailyAchievements::v2;
using nlohmann::json;

// Three entries go in and two come out. The plain string is dropped, while the incomplete record
// is kept with defaults in place of what is missing or of the wrong type, such as "five" for a
// number. One bad entry thus costs neither the list nor its neighbours.
TEST(DailyAchievementRecords, TheListIsReadByWireNameAndLenientlyElsewhere) {
    const json answer = {{"missions",
                          {{{"name", "dailyMatch"},
                            {"title", "Daily match"},
                            {"description", "Play a match"},
                            {"icon", "ball"},
                            {"rewards", {{"xp", 10}, {"Coins", 50}, {"CrickCoins", 1}}},
                            {"targetValue", 1},
                            {"currentValue", 1},
                            {"canClaim", true},
                            {"isClaimed", false}},
                           "not a record",
                           {{"name", "partial"}, {"rewards", "none"}, {"targetValue", "five"}}}}};
    const auto list = DailyAchievementData::fromJson(answer).dailyAchievements;
    ASSERT_EQ(list.size(), 2u);
    // The inner braces are the rewards in the order xp, coins, cricket coins.
    EXPECT_EQ(list[0], (DailyAchievement{"dailyMatch", "Daily match", "Play a match", "ball", {10, 50, 1}, 1, 1, true, false}));
    // A default record with only its name set, so the comparison covers each field the answer left
    // out or garbled.
    DailyAchievement partial;
    partial.name = "partial";
    EXPECT_EQ(list[1], partial);
    // No list, a list of the wrong type, and an answer that is not even an object: each gives an
    // empty list and must not throw.
    for (const json& without : {json::object(), json{{"missions", "none"}}, json::array()}) {
        EXPECT_TRUE(DailyAchievementData::fromJson(without).dailyAchievements.empty()) << without;
    }
}

TEST(DailyAchievementRecords, AClaimWithoutReadableHeadUpValuesCarriesNone) {
    // The wire names differ from the fields: "playerCrickCoins" is read into cricketCoins.
    const json hud = {{"honor", 3}, {"playerCrickCoins", 9}, {"xpRank", 2}, {"playerLevel", "Rookie"}, {"gold", 950}, {"xp", 120}};
    const auto full = claimResponse::fromJson(
        {{"claimResponse", {{"rewards", {{"xp", 10}, {"Coins", 50}, {"CrickCoins", 1}}}, {"HUD", hud}}}});
    ASSERT_TRUE(full.rewards.hud);
    EXPECT_EQ(full.rewards.hud->gold, 950);
    EXPECT_EQ(full.rewards.hud->cricketCoins, 9);
    EXPECT_EQ(full.rewards.hud->playerLevel, "Rookie");
    EXPECT_EQ(full.rewards.missionRewards, (Rewards{10, 50, 1}));
    // Nothing at all, rewards without a HUD, and a HUD whose gold is text. No head-up values may
    // be made up for these, because the panel takes the gold over as the player's whole balance
    // and a default would overwrite it.
    for (const json& answer : {json::object(), json{{"claimResponse", {{"rewards", {{"Coins", 5}}}}}},
                               json{{"claimResponse", {{"HUD", {{"gold", "lots"}}}}}}}) {
        EXPECT_FALSE(claimResponse::fromJson(answer).rewards.hud) << answer;
    }
}

// Names are matched with their case, so "DailyMatch" has no type. The label falls back to "Play",
// which known missions such as "dailyMatch" share; only the missing type tells an unknown mission
// from those.
TEST(DailyAchievementRecords, MissionKindsAndLabelsMatchNamesExactly) {
    struct Case {
        const char* name;
        std::optional<MissionType> type;
        const char* label;
    };
    const Case cases[] = {
        {"dailyMatch", MissionType::dailyMatch, "Play"},
        {"updateTwoCards", MissionType::updateTwoCards, "Update"},
        {"unlockCard", MissionType::unlockCard, "Unlock"},
        {"friendJoin", MissionType::friendJoin, "Share"},
        {"joinTournament", MissionType::joinTournament, "Join"},
        {"createAPrivateTournament", MissionType::createAPrivateTournament, "Create"},
        {"createFivePrivateTournaments", MissionType::createFivePrivateTournaments, "Create"},
        {"winTenFriendMatches", MissionType::winTenFriendMatches, "Play"},
        {"DailyMatch", std::nullopt, "Play"},
        {"scoreThirtyRuns", std::nullopt, "Play"},
        {"", std::nullopt, "Play"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(missionTypeNamed(c.name), c.type) << c.name;
        EXPECT_EQ(playLabel(c.name), c.label) << c.name;
    }
}

}  // namespace
