// The older card cache filled from a player record, and its card and deck operations.

#include <gtest/gtest.h>

#include "PlayerInfoSample.h"
#include "gamemodels/Player.h"
#include "log/Log.h"

namespace com::tarnwickgames::gamemodels {
namespace {

using stumpwell::sample::cardName;
using stumpwell::sample::playerInfoAnswer;

// Fills a Player from a sample answer, often with one part of it edited, and compares the
// resulting lists by card name. A fill ends in one of three ways here: filled, filled without an
// active deck, or refused as malformed. A wrong shape at record level refuses the whole answer,
// while an unreadable card or deck entry is dropped with a warning and the rest is kept. The last
// tests need no full record and call the card parser and the list and deck operations directly.
std::vector<std::string> namesOf(const CardList& cards) {
    std::vector<std::string> names;
    for (const CardPtr& c : cards) names.push_back(c->Name);
    return names;
}

// Turns sample indexes into names in the order given, so a comparison with namesOf checks order as
// well as content. For example, {0, 1} gives "bat_000" and "bowl_001".
std::vector<std::string> names(std::initializer_list<int> ids) {
    std::vector<std::string> out;
    for (int i : ids) out.push_back(cardName(i));
    return out;
}

class OlderPlayerTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so each test can rely on a
    // filled player.
    void SetUp() override { ASSERT_EQ(player.fill(playerInfoAnswer()).status, FillStatus::Filled); }

    // Each call edits a fresh copy of the sample, so edits do not add up between calls. The player
    // does carry over, which lets a test see what a second fill replaces and what it leaves.
    template <class Edit>
    FillResult refill(Edit edit) {
        nlohmann::json answer = playerInfoAnswer();
        edit(answer);
        return player.fill(answer);
    }

    Player player;
};

TEST_F(OlderPlayerTest, FillsFlagsListsAndDecks) {
    EXPECT_TRUE(player.PlayerStyle());
    EXPECT_EQ(player.DisplayName(), "Arlo Penhaligon");
    EXPECT_TRUE(player.MatchesPlayed());
    EXPECT_EQ(player.ReferralCode(), "ARLO42");
    EXPECT_FALSE(player.MaskPlayerPlayingType());
    EXPECT_TRUE(player.MaskPlayerPlayingStyle());
    EXPECT_EQ(player.TotalCards().size(), 8u);
    EXPECT_EQ(player.AllCards().size(), 12u);
    // Indexes 0 to 7 are the eight owned cards; the four locked ones, 8 to 11, make up the rest of
    // the twelve.
    EXPECT_EQ(namesOf(player.LockedCards()), names({8, 9, 10, 11}));
    EXPECT_EQ(player.ChatMessages().front(), "Emoji_Clap");
    EXPECT_EQ(player.ProTipsList().size(), 2u);
    ASSERT_EQ(player.TotalDecks().size(), 3u);
    EXPECT_TRUE(player.TotalDecks()[0].IsActive());
    EXPECT_FALSE(player.TotalDecks()[1].IsActive());
    EXPECT_EQ(namesOf(player.ActiveDeckCards()), names({0, 1, 2, 3, 4, 5}));
    // Info and MetaData are never filled by a record.
    EXPECT_TRUE(player.Info().id.empty());
    EXPECT_FALSE(player.MetaData().totalWins.has_value());

    // The reference stays valid after this statement because the player's own list still holds the
    // card.
    const Card& c = *player.GetCardFromName(cardName(3));
    EXPECT_EQ(c.Level, 4);
    EXPECT_EQ(c.LevelName, "Epic");
    EXPECT_EQ(c.Cost, 600);
    EXPECT_EQ(c.SkillPoints, 41);
    EXPECT_EQ(c.BowlingType, "Fast");
    EXPECT_EQ(c.CardType, common::CardType::BOWLING);
    EXPECT_EQ(c.CurrencyType, common::RewardType::CrickCoins);
}

TEST_F(OlderPlayerTest, ListsShareTheirCards) {
    // A level change through the owned list is seen by the decks and the active deck.
    player.GetCardFromName(cardName(2))->LevelName = "Legendary";
    // The sample's first deck lists indexes 0 to 5 in order, so position 2 is the card changed
    // above. Storing copies in the decks would break this check.
    EXPECT_EQ(player.TotalDecks()[0].DeckCards()[2]->LevelName, "Legendary");
    EXPECT_EQ(player.ActiveDeckCards()[2]->LevelName, "Legendary");
}

// A card taken from a list stays whole after the cache takes a new record; cards a module makes itself sit
// beside the record's in the same lists.
TEST_F(OlderPlayerTest, AHeldCardOutlivesANewRecord) {
    // Copying the shared pointers makes the test a co-owner, which keeps both cards alive when the
    // next fill replaces the lists.
    const CardPtr held = player.TotalCards()[3];
    const CardPtr catalogued = player.AllCards()[3];
    ASSERT_TRUE(refill([](nlohmann::json& a) { a["playerInfo"]["cards"] = nlohmann::json::array(); }).ok());
    EXPECT_TRUE(player.TotalCards().empty());
    EXPECT_EQ(held->Name, cardName(3));
    EXPECT_EQ(held->Description, "Hits the seam and hurries the batter.");
    held->Level = 5;
    // Owned and catalogue entries are separate Card objects even when they carry the same name.
    // Level 5 on the held card therefore shows neither in the new catalogue entry nor in the old
    // one taken before the refill.
    EXPECT_EQ(player.AllCards()[3]->Level, 4);
    EXPECT_EQ(catalogued->Level, 4);

    auto own = std::make_shared<Card>();
    own->Name = "module_card";
    // TotalCards gives access to the stored list itself, so a card pushed here can be found by the
    // name lookup below.
    player.TotalCards().push_back(own);
    EXPECT_EQ(player.GetCardFromName("module_card"), own);
}

TEST_F(OlderPlayerTest, DeckNamesWithoutOwnedCardsAreLeftOut) {
    logging::Capture log;
    ASSERT_TRUE(refill([](nlohmann::json& a) {
                    // "bat_010" exists in the full card list but is not owned, and "ghost" exists
                    // nowhere; both count towards the 2 in the warning. The other two keep their
                    // order.
                    a["playerInfo"]["decks"][0]["cards"] = {"bat_000", "bat_010", "ghost", "bowl_001"};
                }).ok());
    EXPECT_EQ(namesOf(player.ActiveDeckCards()), names({0, 1}));
    EXPECT_TRUE(log.contains("deck 'deck1' names 2 card(s) the player does not own", logging::Level::Warning));
}

// No active deck: the decks are stored, the active list is empty, and the locked cards and chat messages
// are still refreshed from the record.
TEST_F(OlderPlayerTest, RecordWithoutActiveDeckStillRefreshesTheRest) {
    // Three ways to have no active deck: no name given, a name that differs from "deck1" in case,
    // and no decks to match. The unary plus turns each captureless lambda into a plain function
    // pointer, which gives the list the single element type it needs.
    for (auto edit : {+[](nlohmann::json& a) { a["playerInfo"].erase("activeDeck"); },
                      +[](nlohmann::json& a) { a["playerInfo"]["activeDeck"] = "Deck1"; },
                      +[](nlohmann::json& a) { a["playerInfo"]["decks"] = nlohmann::json::array(); }}) {
        logging::Capture log;
        const FillResult result = refill([edit](nlohmann::json& a) {
            edit(a);
            a["playerInfo"]["lockedCards"] = {"bat_010"};
            a["playerInfo"]["chatMessages"] = {"Emoji_Wow"};
        });
        EXPECT_EQ(result.status, FillStatus::FilledWithoutActiveDeck);
        // A missing active deck still counts as success for ok(); callers who need to tell the
        // cases apart must look at the status.
        EXPECT_TRUE(result.ok());
        EXPECT_TRUE(player.ActiveDeckCards().empty());
        EXPECT_EQ(namesOf(player.LockedCards()), names({10}));
        EXPECT_EQ(player.ChatMessages(), std::vector<std::string>{"Emoji_Wow"});
        EXPECT_TRUE(log.contains("no active deck", logging::Level::Warning));
        // Restores an active deck before the next round. Otherwise an empty active list could be
        // left over from this round instead of coming from the next edit.
        ASSERT_EQ(player.fill(playerInfoAnswer()).status, FillStatus::Filled);
    }
}

// One broken record: how to break it, and a piece of text that both the returned reason and the
// log must contain.
struct MalformedCase {
    // Becomes part of the generated test name, so it must be unique and use characters the test
    // framework accepts there.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*edit)(nlohmann::json&);
    const char* reason;
    // Found by the test framework through argument-dependent lookup, so a failing case is reported
    // by its name instead of as raw bytes.
    friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }
};

class OlderPlayerMalformed : public ::testing::TestWithParam<MalformedCase> {};

// A record the cache cannot read is refused before anything changes.
TEST_P(OlderPlayerMalformed, LeavesTheCacheAsItWas) {
    Player player;
    ASSERT_TRUE(player.fill(playerInfoAnswer()).ok());
    nlohmann::json answer = playerInfoAnswer();
    // These two changes are valid in themselves. If a fill stored them before meeting the broken
    // part, the card count would drop from 8 to 0 and the first chat message would change. The
    // case's edit runs afterwards and may replace them along with the whole of "playerInfo".
    answer["playerInfo"]["chatMessages"] = {"Emoji_New"};
    answer["playerInfo"]["cards"] = nlohmann::json::array();
    GetParam().edit(answer);

    logging::Capture log;
    const FillResult result = player.fill(answer);
    EXPECT_EQ(result.status, FillStatus::Malformed);
    EXPECT_NE(result.reason.find(GetParam().reason), std::string::npos) << result.reason;
    EXPECT_TRUE(log.contains(GetParam().reason));
    EXPECT_EQ(player.TotalCards().size(), 8u);
    EXPECT_EQ(player.ActiveDeckCards().size(), 6u);
    EXPECT_EQ(player.ChatMessages().front(), "Emoji_Clap");
}

// In the deck and locked-card cases, the double braces around a single name and value build a JSON
// object, not a list, because the inner pair starts with a string. That is what puts the wrong
// type in a field meant to hold a list.
INSTANTIATE_TEST_SUITE_P(
    Records, OlderPlayerMalformed,
    ::testing::Values(
        MalformedCase{"NotAnObject", [](nlohmann::json& a) { a = "oops"; }, ": expected an object"},
        MalformedCase{"NoPlayerStyle", [](nlohmann::json& a) { a.erase("playerStyle"); }, "playerStyle: is missing"},
        MalformedCase{"NoPlayerInfo", [](nlohmann::json& a) { a.erase("playerInfo"); }, "playerInfo: expected an object"},
        MalformedCase{"PlayerInfoNotObject", [](nlohmann::json& a) { a["playerInfo"] = 3; }, "playerInfo"},
        MalformedCase{"NoMatchesPlayed", [](nlohmann::json& a) { a["playerInfo"].erase("matchesPlayed"); },
                      "playerInfo.matchesPlayed: is missing"},
        MalformedCase{"MaskAsText", [](nlohmann::json& a) { a["playerInfo"]["maskPlayerPlayingType"] = "false"; },
                      "maskPlayerPlayingType: expected a boolean"},
        MalformedCase{"DisplayNameNotText", [](nlohmann::json& a) { a["displayName"] = 12; }, "displayName"},
        MalformedCase{"CardsNotAList", [](nlohmann::json& a) { a["playerInfo"]["allCards"] = "all"; },
                      "playerInfo.allCards: expected a list"},
        MalformedCase{"DecksNotAList", [](nlohmann::json& a) { a["playerInfo"]["decks"] = {{"name", "d"}}; },
                      "decks: expected a list"},
        MalformedCase{"ActiveDeckNotText", [](nlohmann::json& a) { a["playerInfo"]["activeDeck"] = 1; },
                      "activeDeck: expected a string"},
        MalformedCase{"LockedNotText", [](nlohmann::json& a) { a["playerInfo"]["lockedCards"] = {{"name", "x"}}; },
                      "lockedCards"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OlderPlayerEntries, UnreadableCardsAndDecksAreLeftOut) {
    nlohmann::json answer = playerInfoAnswer();
    auto& doc = answer["playerInfo"];
    // Three different faults in the first three owned cards: a null entry, a level of the wrong
    // type and a missing name. Each costs just that card, so indexes 3 to 7 remain.
    doc["cards"][0] = nullptr;
    doc["cards"][1]["level"] = "high";
    doc["cards"][2] = {{"displayName", "no name"}};
    // Appended after the twelve sample cards, so the warning names index 12 and the stored count
    // stays at 12.
    doc["allCards"].push_back(42);
    // A deck without a name is dropped, whereas the next one lacks just its card list and is kept
    // with no cards.
    doc["decks"][1] = {{"cards", {"bat_000"}}};
    doc["decks"][2].erase("cards");
    Player player;
    logging::Capture log;
    ASSERT_EQ(player.fill(answer).status, FillStatus::Filled);
    EXPECT_EQ(namesOf(player.TotalCards()), names({3, 4, 5, 6, 7}));
    EXPECT_EQ(player.AllCards().size(), 12u);
    ASSERT_EQ(player.TotalDecks().size(), 2u);
    // Positions shift when an entry is dropped: the record's third deck is now second in the
    // player's list.
    EXPECT_EQ(player.TotalDecks()[1].DeckName(), "deck3");
    EXPECT_TRUE(player.TotalDecks()[1].DeckCards().empty());
    EXPECT_TRUE(log.contains("cards[1].level: expected an integer; left out", logging::Level::Warning));
    EXPECT_TRUE(log.contains("cards[2].name: is missing or empty; left out", logging::Level::Warning));
    EXPECT_TRUE(log.contains("allCards[12]: expected an object; left out", logging::Level::Warning));
    EXPECT_TRUE(log.contains("decks[1].name: is missing; left out", logging::Level::Warning));
}

TEST(OlderCard, PropertiesMatchWithoutRegardToCase) {
    // Besides the mixed-case property names, this covers a reward type given as a number, a whole
    // number written as 3.0 and an unknown property, which does not cause a refusal.
    const auto card = Card::fromJson({{"NAME", "bowl_021"}, {"LevelName", "Rare"}, {"cardtype", "allrounder"},
                                      {"CURRENCYTYPE", 7}, {"SkillPoints", 3.0}, {"Extra", true}});
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Name, "bowl_021");
    EXPECT_EQ(card->LevelName, "Rare");
    EXPECT_EQ(card->CardType, common::CardType::ALLROUNDER);
    EXPECT_EQ(card->CurrencyType, common::RewardType::CrickCoins);
    EXPECT_EQ(card->SkillPoints, 3);
}

TEST(OlderCard, RewardTypeNamesCompareExactly) {
    // "coins" and "Coins" name two separate reward types, so ignoring case here would make them
    // indistinguishable. "COINS" matches neither and is refused.
    EXPECT_EQ(Card::fromJson({{"name", "a"}, {"currencyType", "coins"}})->CurrencyType, common::RewardType::coins);
    EXPECT_EQ(Card::fromJson({{"name", "a"}, {"currencyType", "Coins"}})->CurrencyType, common::RewardType::Coins);
    std::string why;
    // A refused card comes back empty, with the cause written to the optional second argument.
    EXPECT_FALSE(Card::fromJson({{"name", "a"}, {"currencyType", "COINS"}}, &why));
    EXPECT_EQ(why, "currencyType: expected 0 to 8 or a reward type name");
    EXPECT_FALSE(Card::fromJson({{"name", "a"}, {"cardType", 3}}, &why));
    EXPECT_EQ(common::rewardTypeName(common::RewardType::Token), "Token");
}

TEST(OlderPlayerOperations, CardAndDeckLists) {
    Player player;
    auto card = [](const char* name) {
        auto c = std::make_shared<Card>();
        c->Name = name;
        return c;
    };
    // The repeated "a" makes it visible which of two equal names a lookup picks.
    player.InitializeCards({card("a"), card("b"), card("a")});
    player.InitializeAllCards({card("c")});
    // The result follows the order of the requested names, not the stored order, and an unknown
    // name is skipped without leaving a gap.
    EXPECT_EQ(namesOf(player.GetCardsFromNames({"b", "zz", "a"})), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(player.GetCardsFromNames({"a"})[0], player.TotalCards()[0]);  // the first of that name
    // This lookup searches the full list alone, so "a", which is just in the owned list, is not
    // found.
    EXPECT_EQ(namesOf(player.GetCardsFromAllCardsname({"a", "c"})), std::vector<std::string>{"c"});
    EXPECT_EQ(player.GetCardFromName("A"), nullptr);

    player.PushRegistrationIdsList({"id1"});
    // Registration ids are appended without a check for duplicates, so the same id twice makes two
    // entries.
    player.PushRegistrationIdsList({"id1"});
    EXPECT_EQ(player.PushRegistrationIds().size(), 2u);

    const CardList abc = player.TotalCards();
    // False reports that no deck is active, not that the decks were refused; both are stored.
    EXPECT_FALSE(player.InitializeDecks({PlayerDeck(abc, false, "d1"), PlayerDeck(abc, false, "d2")}));
    EXPECT_EQ(player.TotalDecks().size(), 2u);
    EXPECT_TRUE(player.ActiveDeckCards().empty());

    // Makes d2 the active deck with just the card passed in. abc is {a, b, a}, so abc[1] is b.
    EXPECT_TRUE(player.SetActiveAndUpdatedDeck("d2", {abc[1]}));
    EXPECT_EQ(namesOf(player.ActiveDeckCards()), std::vector<std::string>{"b"});
    EXPECT_TRUE(player.TotalDecks()[1].IsActive());
    EXPECT_FALSE(player.TotalDecks()[0].IsActive());
    logging::Capture log;
    // An unknown deck name leaves the current active deck alone; the empty card list passed with
    // it is not applied.
    EXPECT_FALSE(player.SetActiveAndUpdatedDeck("d9", {}));
    EXPECT_EQ(namesOf(player.ActiveDeckCards()), std::vector<std::string>{"b"});
    EXPECT_TRUE(log.contains("no deck named 'd9'", logging::Level::Warning));
}

}  // namespace
}  // namespace com::tarnwickgames::gamemodels
