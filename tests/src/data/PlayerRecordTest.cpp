// Reading the player document: what a malformed record does, and which value forms are accepted.

#include <gtest/gtest.h>

#include "PlayerInfoSample.h"
#include "backend/Document.h"
#include "data/Player.h"
#include "log/Log.h"

namespace com::tarnwickgames::data {
namespace {

using stumpwell::sample::cardName;
using stumpwell::sample::playerInfoAnswer;

struct MalformedCase {
    const char* name;
    void (*edit)(nlohmann::json&);
    const char* reason;  // expected in FillResult::reason and in the logged error
    friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }
};

class PlayerMalformed : public ::testing::TestWithParam<MalformedCase> {};

// A malformed record is refused whole: the model keeps the previous record, the reason names the member.
TEST_P(PlayerMalformed, IsRefusedAndLeavesTheModelAsItWas) {
    const MalformedCase& c = GetParam();
    Player player;
    ASSERT_TRUE(player.fill(playerInfoAnswer()["playerInfo"]).ok());

    nlohmann::json doc = playerInfoAnswer()["playerInfo"];
    c.edit(doc);
    logging::Capture log;
    const FillResult result = player.fill(doc);

    EXPECT_EQ(result.status, FillStatus::Malformed);
    EXPECT_NE(result.reason.find(c.reason), std::string::npos) << result.reason;
    EXPECT_TRUE(log.contains(c.reason)) << result.reason;
    EXPECT_EQ(player.meta().coins, 5300);
    EXPECT_NE(player.GetActiveCard(cardName(1)), nullptr);
    EXPECT_EQ(player.GetActiveDeckBatCards().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Records, PlayerMalformed,
    ::testing::Values(
        MalformedCase{"NotAnObject", [](nlohmann::json& d) { d = nlohmann::json::array(); },
                      "playerInfo: expected an object"},
        MalformedCase{"Null", [](nlohmann::json& d) { d = nullptr; }, "playerInfo: is null"},
        MalformedCase{"CoinsAsText", [](nlohmann::json& d) { d["coins"] = "5300"; },
                      "playerInfo.coins: expected an integer"},
        MalformedCase{"FractionalHints", [](nlohmann::json& d) { d["hintTokens"] = 2.5; }, "hintTokens"},
        MalformedCase{"CoinsOutOfRange", [](nlohmann::json& d) { d["coins"] = 5000000000LL; }, "coins"},
        MalformedCase{"FlagAsNumber", [](nlohmann::json& d) { d["matchesPlayed"] = 1; },
                      "matchesPlayed: expected a boolean"},
        MalformedCase{"NoPlayerId", [](nlohmann::json& d) { d.erase("playerId"); }, "playerId: is missing"},
        MalformedCase{"CardsNotAList", [](nlohmann::json& d) { d["cards"] = {{"name", "bat_000"}}; },
                      "playerInfo.cards: expected a list"},
        MalformedCase{"CardLevelAsText", [](nlohmann::json& d) { d["cards"][1]["level"] = "two"; },
                      "playerInfo.cards[1].level: expected an integer"},
        MalformedCase{"CardWithoutName", [](nlohmann::json& d) { d["allCards"][2].erase("name"); },
                      "allCards[2].name: is missing"},
        MalformedCase{"CardWithEmptyName", [](nlohmann::json& d) { d["cards"][0]["name"] = ""; },
                      "cards[0].name: is empty"},
        MalformedCase{"NullCardEntry", [](nlohmann::json& d) { d["cards"][3] = nullptr; }, "cards[3]: is null"},
        MalformedCase{"UnknownCardType", [](nlohmann::json& d) { d["cards"][0]["cardType"] = 2; },
                      "cards[0].cardType"},
        MalformedCase{"DeckWithoutName", [](nlohmann::json& d) { d["decks"][1].erase("name"); },
                      "decks[1].name: is missing"},
        MalformedCase{"DeckCardNotText", [](nlohmann::json& d) { d["decks"][0]["cards"][2] = 7; },
                      "decks[0].cards: expected a list of strings"},
        MalformedCase{"LockedCardsNotText", [](nlohmann::json& d) { d["lockedCards"] = {1, 2}; }, "lockedCards"},
        MalformedCase{"FriendOnlineAsText", [](nlohmann::json& d) { d["friendsList"][1]["isOnline"] = "no"; },
                      "friendsList[1].isOnline: expected a boolean"},
        MalformedCase{"NestedRewardsHeader",
                      [](nlohmann::json& d) { d["createTournamentInfo"]["rewards"]["header"] = 5; },
                      "createTournamentInfo.rewards.header: expected a string"}),
    [](const auto& info) { return std::string(info.param.name); });

// Value forms that read: a number where a whole number is expected, nulls, names for the card type.
TEST(PlayerRecordValues, AcceptedForms) {
    nlohmann::json doc = playerInfoAnswer()["playerInfo"];
    doc["coins"] = 42.0;
    doc["email"] = nullptr;  // null keeps the default
    doc["xp"] = nullptr;
    doc["unknownField"] = {{"anything", 1}};
    doc["cards"][0]["cardType"] = "bowling";
    doc["cards"][1]["cardType"] = "Batting";
    doc["cards"][2].erase("description");
    Player player;
    ASSERT_TRUE(player.fill(doc).ok());
    const PlayerMetaData m = player.meta();
    EXPECT_EQ(m.coins, 42);
    EXPECT_EQ(m.email, "");
    EXPECT_EQ(m.xp, 0);
    EXPECT_EQ(player.GetActiveCard(cardName(0))->cardType(), CardType::Bowling);
    EXPECT_EQ(player.GetActiveCard(cardName(1))->cardType(), CardType::Batting);
    EXPECT_EQ(player.GetActiveCard(cardName(2))->description(), "");
}

// Members in any order of the text read alike; of two members of one name the first counts, and a later one
// of the wrong type fails nothing.
TEST(PlayerRecordValues, MemberOrderAndRepeatedNames) {
    const backend::Document doc = backend::Document::parse(R"({"cardType": "Bowling", "levelName": "Rare",
        "iconName": "icon", "level": 3, "name": "bowl_001", "level": "three", "name": "other", "displayName": "D"})");
    const auto card = Card::fromJson(doc.view());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->name(), "bowl_001");
    EXPECT_EQ(card->level(), 3);
    EXPECT_EQ(card->levelName(), "Rare");
    EXPECT_EQ(card->iconName(), "icon");
    EXPECT_EQ(card->displayName(), "D");
    EXPECT_EQ(card->cardType(), CardType::Bowling);
}

// Of several failing members of a card the one named is the same whatever the order of the text: the name
// first, then "level", "displayName", "description", "iconName", "levelName" and "cardType"; an empty name
// only when nothing else fails.
TEST(PlayerRecordValues, ACardNamesTheSameFailureInAnyOrder) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {R"({"cardType": 9, "level": "x", "name": "a"})", "level: expected an integer"},
        {R"({"level": "x", "cardType": 9, "name": "a"})", "level: expected an integer"},
        {R"({"iconName": 1, "level": "x"})", "name: is missing"},
        {R"({"name": null, "name": "a"})", "name: is missing"},
        {R"({"levelName": 2, "name": 5})", "name: expected a string"},
        {R"({"cardType": "Fielding", "name": ""})", "cardType: expected 0, 1, \"Batting\" or \"Bowling\""},
        {R"({"description": [], "displayName": {}, "name": "a"})", "displayName: expected a string"},
        {R"({"levelName": "Rare", "name": ""})", "name: is empty"},
        {R"({"Name": "a"})", "name: is missing"},  // names match exactly
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(Card::fromJson(backend::Document::parse(c.text).view(), &why)) << c.text;
        EXPECT_EQ(why, c.reason) << c.text;
    }
}

TEST(PlayerRecordValues, DecoderWithoutSinkLogsTheMember) {
    logging::Capture log;
    EXPECT_FALSE(Card::fromJson({{"name", "bat_000"}, {"level", true}}));
    EXPECT_TRUE(log.contains("card.level: expected an integer"));
    std::string why;
    EXPECT_FALSE(PlayerDeck::fromJson({{"cards", {"bat_000"}}}, &why));
    EXPECT_EQ(why, "name: is missing");
    EXPECT_EQ(log.entries().size(), 1u);  // a sink takes the reason instead of the log
}

}  // namespace
}  // namespace com::tarnwickgames::data
