// The statistics answer read by wire name, its odd keys included.

#include <gtest/gtest.h>

#include "profile/ProfileRecords.h"

namespace {

using namespace com::tarnwickgames::profile::v2;

// An answer as the backend sends it: capitalised "Challenges"/"Tournaments", the bowling average under
// "highestBowlingAvg" and "playerBattingAvg", and a decoy "playerBowlingAvg" that is not read.
constexpr const char* kAnswer = R"({
  "profile": {
    "profileInfo": {"profilePic": "Player03", "playerName": "Ada", "playerLevel": "Gully", "playerHonorRank": 12},
    "matchStats": {"Challenges": {"wins": 1, "losses": 2, "draws": 3},
                   "Tournaments": {"wins": 4, "losses": 5, "draws": 6},
                   "challenges": {"wins": 99}},
    "battingStats": {
      "matches": {"highestMatchesCount": 40, "playerTotalMatches": 7},
      "runs": {"highestRuns": 900, "playerTotalRuns": 120},
      "strikeRate": {"highestSR": 36.7, "playerSR": 21.5},
      "battingAvg": {"highestBattingAvg": 45.25, "playerBattingAvg": 17.5},
      "highScore": {"highestHighScore": 60, "playerHighScore": 31},
      "notOuts": {"highestTotalNotOuts": 9, "playerTotalNotOuts": 2}},
    "bowlingStats": {
      "matches": {"highestMatchesCount": 38, "playerTotalMatches": 6},
      "wickets": {"highestWickets": 25, "playerTotalWickets": 4},
      "bowlingAvg": {"highestBowlingAvg": 12.5, "playerBattingAvg": 8.25, "playerBowlingAvg": 77.0,
                     "highestbowlingAvg": 66.0},
      "economy": {"highestEconomy": 9.5, "playerEconomy": 7.3}},
    "winningStreak": 3,
    "playerLevels": [{"level": "Beginner", "value": 0, "valueType": "points"},
                     {"level": "Gully", "value": 250, "valueType": "points"}],
    "unknownKey": true
  }
})";

// Within each section of the answer the numbers differ from one another, so two fields read from
// swapped keys would fail here.
TEST(ProfileRecords, EveryFieldIsReadByItsWireNameOddKeysIncluded) {
    const auto data = ProfileData::fromText(kAnswer);
    ASSERT_TRUE(data);
    const Profile& p = data->profile;
    EXPECT_EQ(p.profileInfo.profilePic, "Player03");
    EXPECT_EQ(p.profileInfo.playerName, "Ada");
    EXPECT_EQ(p.profileInfo.playerLevel, "Gully");
    EXPECT_EQ(p.profileInfo.playerHonorRank, 12);
    // The answer also has a lower-case "challenges" entry with 99 wins. Reading 1 shows that the
    // lookup respects case and takes the capitalised key.
    EXPECT_EQ(p.matchStats.challenges.wins, 1);
    EXPECT_EQ(p.matchStats.challenges.losses, 2);
    EXPECT_EQ(p.matchStats.challenges.draws, 3);
    EXPECT_EQ(p.matchStats.tournaments.wins, 4);
    EXPECT_EQ(p.matchStats.tournaments.losses, 5);
    EXPECT_EQ(p.matchStats.tournaments.draws, 6);
    EXPECT_EQ(p.battingStats.matches.highestMatchesCount, 40);
    EXPECT_EQ(p.battingStats.matches.playerTotalMatches, 7);
    EXPECT_EQ(p.battingStats.runs.highestRuns, 900);
    EXPECT_EQ(p.battingStats.runs.playerTotalRuns, 120);
    // The fractions are compared as floats within a small tolerance, since a value such as 36.7
    // has no exact binary form.
    EXPECT_FLOAT_EQ(p.battingStats.strikeRate.highestSR, 36.7f);
    EXPECT_FLOAT_EQ(p.battingStats.strikeRate.playerSR, 21.5f);
    EXPECT_FLOAT_EQ(p.battingStats.battingAvg.highestBattingAvg, 45.25f);
    EXPECT_FLOAT_EQ(p.battingStats.battingAvg.playerBattingAvg, 17.5f);
    EXPECT_EQ(p.battingStats.highScore.highestHighScore, 60);
    EXPECT_EQ(p.battingStats.highScore.playerHighScore, 31);
    EXPECT_EQ(p.battingStats.notOuts.highestTotalNotOuts, 9);
    EXPECT_EQ(p.battingStats.notOuts.playerTotalNotOuts, 2);
    EXPECT_EQ(p.bowlingStats.matches.highestMatchesCount, 38);
    EXPECT_EQ(p.bowlingStats.matches.playerTotalMatches, 6);
    EXPECT_EQ(p.bowlingStats.wickets.highestWickets, 25);
    EXPECT_EQ(p.bowlingStats.wickets.playerTotalWickets, 4);
    // The field is spelled like the decoy key "highestbowlingAvg", which holds 66, but its value
    // comes from "highestBowlingAvg". In the same way the player's field takes the 8.25 under
    // "playerBattingAvg" and not the 77 under "playerBowlingAvg". Renaming a field to match its
    // key, or the reverse, is easy to get wrong here.
    EXPECT_FLOAT_EQ(p.bowlingStats.bowlingAvg.highestbowlingAvg, 12.5f);
    EXPECT_FLOAT_EQ(p.bowlingStats.bowlingAvg.playerbowlingAvg, 8.25f);
    EXPECT_FLOAT_EQ(p.bowlingStats.economy.highestEconomy, 9.5f);
    EXPECT_FLOAT_EQ(p.bowlingStats.economy.playerEconomy, 7.3f);
    EXPECT_EQ(p.winningStreak, 3);
    // The level list can be absent, so it is asserted before it is dereferenced, and its size
    // before the second entry is read.
    ASSERT_TRUE(p.levels);
    ASSERT_EQ(p.levels->size(), 2u);
    // Checking the second entry shows that the list keeps the order of the answer.
    EXPECT_EQ((*p.levels)[1].level, "Gully");
    EXPECT_EQ((*p.levels)[1].value, 250);
    EXPECT_EQ((*p.levels)[1].valueType, "points");
}

// Parsing fails when the text is not JSON or when its outermost value is not an object. Inside
// that object a part of the wrong type is read as if it were missing, and the rest of the record
// stays usable.
TEST(ProfileRecords, MissingOrMistypedPartsReadAsZeroEmptyOrAbsent) {
    struct Case {
        const char* answer;
        bool parses;
    };
    // The third case gives a number and an array where objects belong, an object where the level
    // list belongs and text for the streak. The fourth has a run count of 1e12, which does not fit
    // a 32-bit integer and must read as 0 instead of a cut-off number. The array in the last case
    // is valid JSON but still refused.
    const Case cases[] = {
        {R"({"profile": {}})", true},
        {R"({})", true},
        {R"({"profile": {"profileInfo": 7, "battingStats": [], "playerLevels": {"level": "x"},
                         "winningStreak": "three"}})", true},
        {R"({"profile": {"battingStats": {"runs": {"playerTotalRuns": 1e12}}}})", true},
        {R"(not json)", false},
        {R"([1, 2])", false},
    };
    for (const Case& c : cases) {
        const auto data = ProfileData::fromText(c.answer);
        ASSERT_EQ(data.has_value(), c.parses) << c.answer;
        // The refused texts are done at this point, because there is no record to look into.
        if (!data) continue;
        const Profile& p = data->profile;
        // A missing level list and one of the wrong type both read as absent, which a caller can
        // tell from a list that is present but empty.
        EXPECT_FALSE(p.levels) << c.answer;
        EXPECT_EQ(p.profileInfo.playerName, "") << c.answer;
        EXPECT_EQ(p.profileInfo.playerHonorRank, 0) << c.answer;
        EXPECT_EQ(p.battingStats.runs.playerTotalRuns, 0) << c.answer;
        EXPECT_EQ(p.winningStreak, 0) << c.answer;
    }
}

}  // namespace
