// Reading the achievements answers: the list, the claim amount and the earned kinds.

#include <gtest/gtest.h>

#include "achievements/AchievementRecords.h"

namespace {

using namespace com::tarnwickgames::achievements::v2;
using nlohmann::json;

TEST(AchievementList, EntriesWithAnEmptyNameAreDroppedAndOthersKeptInOrder) {
    // Four entries go in and three come out. Only a Name that is present and empty drops its
    // entry; an entry with no Name at all stays and reads as an empty name.
    const json answer = json::parse(R"({"listOfAchievements": [
        {"Name": "MatchCount", "DisplayName": "Match maker", "Currentlevel": 2, "Levels": 5, "achievementValue": 5,
         "CurrentCount": 3, "Rewards": 100, "IsClaimed": false, "IsAvailableToClaim": true, "RewardType": "Coin"},
        {"Name": "", "DisplayName": "hidden"},
        {"DisplayName": "no name"},
        {"Name": "Pro", "Rewards": "many"}]})");
    const auto list = achievementList(answer);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "MatchCount");
    EXPECT_EQ(list[0].currentlevel, 2);
    EXPECT_EQ(list[0].achievementvalue, 5);
    EXPECT_EQ(list[0].currentCount, 3);
    EXPECT_TRUE(list[0].isAvailableToClaim);
    EXPECT_EQ(list[1].name, "");
    EXPECT_EQ(list[1].displayName, "no name");
    EXPECT_EQ(list[2].rewards, 0);  // a text where a number belongs reads as missing
}

TEST(AchievementList, AMissingOrMalformedListGivesNone) {
    // The cases go wrong at different depths: no list, a list of the wrong type, and a top level
    // that is not an object. Each must give an empty result without throwing.
    for (const char* text : {R"({})", R"({"listOfAchievements": {}})", R"([])", R"(null)"}) {
        EXPECT_TRUE(achievementList(json::parse(text)).empty()) << text;
    }
}

TEST(ClaimAnswer, TheAmountIsTheDecimalValueOrNothing) {
    struct Case {
        const char* answer;
        int amount;
        const char* shown;
    };
    // The text must be a number from end to end, so "12x" gives 0 and not 12. 99999999999 is above
    // the int limit of 2147483647 and gives 0 instead of wrapping round. `value` keeps the text
    // either way, and a bare 40 becomes "40".
    for (const Case& c : {Case{R"({"Value": "250", "Message": "ok", "isClaimed": true})", 250, "250"},
                          Case{R"({"Value": 40})", 40, "40"}, Case{R"({"Value": "12x"})", 0, "12x"},
                          Case{R"({"Value": ""})", 0, ""}, Case{R"({"Value": "99999999999"})", 0, "99999999999"},
                          Case{R"({})", 0, ""}}) {
        const Rewards r = Rewards::fromJson(json::parse(c.answer));
        EXPECT_EQ(r.amount(), c.amount) << c.answer;
        EXPECT_EQ(r.value, c.shown) << c.answer;
    }
}

TEST(AchievementKinds, ShortCodesNameTheMembers) {
    EXPECT_EQ(achievementTypeNamed("VOQCollection"), AchievementType::VOQCollection);
    EXPECT_EQ(achievementTypeNamed("MatchCount"), AchievementType::MatchCount);
    EXPECT_EQ(achievementTypeNamed("Pro"), AchievementType::Pro);
    // The match is on exact case, and an unknown code gives nullopt instead of some default kind.
    EXPECT_EQ(achievementTypeNamed("pro"), std::nullopt);
    EXPECT_EQ(achievementTypeNamed("RunScorer"), std::nullopt);
}

}  // namespace
