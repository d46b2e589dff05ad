/*
 * Runs JSON turn records through ChallengeTurnTakenData::fromJson and compares what comes back
 * with literal values. Three tests cover records that must parse: a full one, a sparse one and an
 * empty object. A parameterised suite covers those that must not, and parses each bad record
 * twice: with a string to take the reason, then without one, when the reason is expected in the
 * log instead.
 */
#include "game/v2/ChallengeTurnTakenData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "log/Log.h"

namespace {

using com::tarnwickgames::game::v2::ChallengeTurnTakenData;
using com::tarnwickgames::game::v2::ScoreBoardData;
using nlohmann::json;

// Two wire names differ from the members they fill: playedCardLevel goes to PlayedCardLevelName
// and scoreCard to scoreBoard. The extra hint key must be ignored, not rejected.
const json completedBall = json::parse(R"({
    "handCards": ["Bat_1", "Bat_2", "Bat_3"], "nextCard": ["Bat_4"], "playedCard": "Bowl_9",
    "nextPlayer": "bo", "playedCardLevel": "Gold", "result": -1, "turnCount": 8, "turnCompleted": true,
    "inningsDone": false, "matchCompleted": false, "hint": "not part of the record",
    "scoreCard": {"ballsPlayed": 4, "inning": 2, "runs": 10, "battingCard": "Bat_1", "bowlingCard": "Bowl_9",
                  "previousRuns": 10, "wicketsRemaining": 2}
})");

TEST(ChallengeTurnTakenData, CompletedBallReadsEveryFieldByWireName) {
    auto record = ChallengeTurnTakenData::fromJson(completedBall);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->handCards, (std::vector<std::string>{"Bat_1", "Bat_2", "Bat_3"}));
    EXPECT_EQ(record->nextCard, (std::vector<std::string>{"Bat_4"}));
    EXPECT_EQ(record->playedCard, "Bowl_9");
    EXPECT_EQ(record->nextPlayer, "bo");
    EXPECT_EQ(record->PlayedCardLevelName, "Gold");
    EXPECT_EQ(record->result, -1);
    EXPECT_TRUE(record->isWicket());
    EXPECT_EQ(record->turnCount, 8);
    EXPECT_EQ(record->turnCompleted, true);
    EXPECT_EQ(record->inningsDone, false);
    EXPECT_EQ(record->matchCompleted, false);
    // ScoreBoardData is filled by position here, so reordering its members changes what this line
    // compares.
    EXPECT_EQ(record->scoreBoard, (ScoreBoardData{4, 2, 10, "Bat_1", "Bowl_9", 10, 2}));
}

TEST(ChallengeTurnTakenData, HalfTurnWithoutResultOrScoreIsValid) {
    auto record = ChallengeTurnTakenData::fromJson(
        {{"playedCard", "Bat_2"}, {"nextPlayer", "ada"}, {"turnCount", 3.0}, {"turnCompleted", false},
         {"inningsDone", false}, {"matchCompleted", false}, {"result", nullptr}});
    ASSERT_TRUE(record);
    // An explicit null result reads as absent, like a missing key. Without a result isWicket() is
    // false; the full record above has -1 and gives true.
    EXPECT_FALSE(record->result);
    EXPECT_FALSE(record->isWicket());
    EXPECT_EQ(record->turnCount, 3) << "an integral float counts";
    EXPECT_FALSE(record->scoreBoard.inning);
    EXPECT_FALSE(record->scoreBoard.ballsPlayed);
    EXPECT_TRUE(record->handCards.empty());
}

TEST(ChallengeTurnTakenData, EmptyObjectLeavesEverythingUnset) {
    auto record = ChallengeTurnTakenData::fromJson(json::object());
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, ChallengeTurnTakenData{});
    EXPECT_FALSE(record->turnCompleted);
}

struct Malformed {
    const char* name;
    json value;
    // Text that the failure reason must contain. It is empty when the record as a whole is wrong,
    // and then any reason matches.
    const char* failingMember;
};

class MalformedTurnRecord : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedTurnRecord, FailsNamingTheMemberAndLogsWithoutASink) {
    const Malformed& c = GetParam();
    std::string why;
    EXPECT_FALSE(ChallengeTurnTakenData::fromJson(c.value, &why));
    EXPECT_THAT(why, ::testing::HasSubstr(c.failingMember));
    // The capture starts after the first parse, so what it holds comes from the second one, which
    // has no string to write to.
    logging::Capture log;
    EXPECT_FALSE(ChallengeTurnTakenData::fromJson(c.value));
    EXPECT_TRUE(log.contains("turn record"));
    EXPECT_TRUE(log.contains(c.failingMember));
}

// A member inside the score card is reported by its dotted path, as in scoreCard.inning. The first
// field of each row becomes the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Records, MalformedTurnRecord,
    ::testing::Values(Malformed{"NotAnObject", json::array({1, 2}), ""},
                      Malformed{"NullRecord", json(nullptr), ""},
                      Malformed{"TurnCountAsText", {{"turnCount", "8"}}, "turnCount"},
                      Malformed{"ResultFraction", {{"result", 2.5}}, "result"},
                      Malformed{"FlagAsNumber", {{"turnCompleted", 1}}, "turnCompleted"},
                      Malformed{"HandWithANumber", {{"handCards", {"Bat_1", 7}}}, "handCards"},
                      Malformed{"NextCardNotAList", {{"nextCard", "Bat_4"}}, "nextCard"},
                      Malformed{"ScoreCardNotAnObject", {{"scoreCard", 5}}, "scoreCard"},
                      Malformed{"InningAsText", {{"scoreCard", {{"inning", "2"}}}}, "scoreCard.inning"},
                      Malformed{"BattingCardAsNumber", {{"scoreCard", {{"battingCard", 3}}}}, "scoreCard.battingCard"}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

}  // namespace
