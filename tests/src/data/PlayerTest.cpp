// The live player model filled from a player record: look-ups, active-deck lists and in-place updates.

#include <gtest/gtest.h>

#include "PlayerInfoSample.h"
#include "data/Player.h"
#include "log/Log.h"

namespace com::tarnwickgames::data {
namespace {

using stumpwell::sample::cardName;
using stumpwell::sample::playerInfoAnswer;

// A null card becomes "<null>" instead of being dereferenced, so a comparison also shows at which
// position a card was not found.
std::vector<std::string> namesOf(const std::vector<CardPtr>& cards) {
    std::vector<std::string> names;
    for (const CardPtr& c : cards) names.push_back(c ? c->name() : "<null>");
    return names;
}

// Each TEST_F gets its own fixture, so changes to the player don't carry over to the next test.
class PlayerTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can count on a filled
    // player.
    void SetUp() override { ASSERT_TRUE(player.fill(answer["playerInfo"]).ok()); }

    // Fills from the sample after `edit` changed its player document.
    template <class Edit>
    FillResult refill(Edit edit) {
        // Starts from a new sample, not from the answer member, so edits don't add up over several
        // refills. The player is the same one, already filled by SetUp.
        nlohmann::json doc = playerInfoAnswer()["playerInfo"];
        edit(doc);
        return player.fill(doc);
    }

    nlohmann::json answer = playerInfoAnswer();
    Player player;
};

// Several fields differ from their key in the record: "playerCrickCoins" lands in cricketCoins,
// "phoneNumber" in mobileNumber, "hintTokens" in availableHintCount and "private" in privatedata.
// Renaming a field must leave the key alone.
TEST_F(PlayerTest, FillsMetadataByWireName) {
    const PlayerMetaData m = player.meta();
    EXPECT_EQ(m.playerId, "64f1c2a9e4b0a1d2c3e4f5a6");
    EXPECT_EQ(m.displayName, "Arlo Penhaligon");
    EXPECT_EQ(m.referalCodeUsed, "MIRA21");
    EXPECT_EQ(m.cricketCoins, 120);
    EXPECT_EQ(m.mobileNumber, "+44 7700 900123");
    EXPECT_EQ(m.availableHintCount, 3);
    EXPECT_EQ(m.coins, 5300);
    EXPECT_EQ(m.activeDeck, "deck1");
    EXPECT_TRUE(m.matchesPlayed);
    EXPECT_TRUE(m.maskPlayerPlayingStyle);
    EXPECT_EQ(m.playerType, "STORES_FREE_PLAYER");
    // Stops the test before the list is indexed below.
    ASSERT_EQ(m.friendsList.size(), 2u);
    EXPECT_EQ(m.friendsList[0].userName, "mira.hollis");
    EXPECT_TRUE(m.friendsList[0].isOnline);
    EXPECT_FALSE(m.friendsList[1].isOnline);
    EXPECT_EQ(m.createtournamentInfo.feerules.size(), 2u);
    EXPECT_EQ(m.createtournamentInfo.tournamenntRewards.percentage, "70/20/10");
    EXPECT_EQ(m.createtournamentInfo.tournamentTypes.privatedata, "Join with a code");
    EXPECT_EQ(player.availableEmojis().size(), 4u);
    EXPECT_EQ(player.proTipsList().front(), "Keep a spinner for the last ball.");
}

TEST_F(PlayerTest, CardLookUpsSeparateOwnedFromAllCards) {
    // Card 9 is in the catalogue but locked.
    ASSERT_NE(player.GetCard(cardName(9)), nullptr);
    // GetCard searches the whole catalogue, GetActiveCard just the owned cards, so a locked card
    // is found by the first and gives null from the second.
    EXPECT_EQ(player.GetActiveCard(cardName(9)), nullptr);
    const CardPtr owned = player.GetActiveCard(cardName(3));
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->cardType(), CardType::Bowling);
    EXPECT_EQ(owned->levelName(), "Epic");
    EXPECT_EQ(player.GetCard("nobody"), nullptr);

    // The list look-ups return one slot per requested name, in the order asked, with null for a
    // name that isn't found. Results can be matched to names by position, but each must be checked
    // before use.
    EXPECT_EQ(namesOf(player.GetCardsFromNames({cardName(9), "nobody", cardName(0)})),
              (std::vector<std::string>{cardName(9), "<null>", cardName(0)}));
    EXPECT_EQ(namesOf(player.GetActiveCardsFromNames({cardName(9), cardName(1)})),
              (std::vector<std::string>{"<null>", cardName(1)}));
}

TEST_F(PlayerTest, ActiveDeckListsKeepDeckOrderAndSplitByType) {
    // deck1 holds cards 0..5.
    EXPECT_EQ(namesOf(*player.GetActiveDeckCards()),
              (std::vector<std::string>{cardName(0), cardName(1), cardName(2), cardName(3), cardName(4), cardName(5)}));
    EXPECT_EQ(namesOf(player.GetActiveDeckBatCards()),
              (std::vector<std::string>{cardName(0), cardName(2), cardName(4)}));
    EXPECT_EQ(namesOf(player.GetActiveDeckBowlCards()),
              (std::vector<std::string>{cardName(1), cardName(3), cardName(5)}));
    // deck2 holds cards 1..6.
    EXPECT_EQ(namesOf(player.GetActiveDeckBatCards("deck2")),
              (std::vector<std::string>{cardName(2), cardName(4), cardName(6)}));
    EXPECT_TRUE(player.GetActiveDeckBowlCards("Deck2").empty());  // names compare exactly
}

TEST_F(PlayerTest, MetaIsACopyAndOnlyTheOperationsChangeIt) {
    // A deep copy: neither the changed number nor the cleared friends list reaches the model.
    PlayerMetaData copy = player.meta();
    copy.coins = 1;
    copy.friendsList.clear();
    EXPECT_EQ(player.meta().coins, 5300);
    EXPECT_EQ(player.meta().friendsList.size(), 2u);

    // This overload adds coins: 5300 + 200 - 50 = 5450. The one taking a card name and a level,
    // used in a later test, upgrades a card instead.
    player.AddBonus(200);
    player.ReduceBonus(50);
    EXPECT_EQ(player.meta().coins, 5450);
    player.SetPlayerCoins(10);
    player.setPlayerCrickCoins(7);
    player.SetPlayerHonor(99);
    player.SetAvailableHintCount(5);
    // The first argument replaces the cricket coins, so the 7 set above becomes 8; the other two
    // set the XP rank and the player level.
    player.UpdatePlayerHud(8, 2, "Epic");
    player.UpdateProfileIcon("avatar_01");
    const PlayerMetaData m = player.meta();
    EXPECT_EQ(m.coins, 10);
    EXPECT_EQ(m.cricketCoins, 8);
    EXPECT_EQ(m.xpRank, 2);
    EXPECT_EQ(m.playerLevel, "Epic");
    EXPECT_EQ(m.honor, 99);
    EXPECT_EQ(m.availableHintCount, 5);
    EXPECT_EQ(m.icon, "avatar_01");

    // Six strings in a row, so swapping two of them still compiles. The order is type, batting
    // style, bowling style, mobile number, e-mail and icon; the distinct values here would expose
    // a mix-up.
    player.UpdateProfile({"batting", "leftHand", "spin", "+44 7700 900999", "new@example.org", "avatar_02"});
    const PlayerMetaData p = player.meta();
    EXPECT_EQ(p.type, "batting");
    EXPECT_EQ(p.battingStyle, "leftHand");
    EXPECT_EQ(p.bowlingStyle, "spin");
    EXPECT_EQ(p.mobileNumber, "+44 7700 900999");
    EXPECT_EQ(p.emailId, "new@example.org");
    EXPECT_EQ(p.icon, "avatar_02");
    EXPECT_EQ(p.email, "arlo@example.org");  // the account e-mail is not the profile's
}

TEST_F(PlayerTest, UpgradesReachOnlyTheNamedCollection) {
    // The result holds one null per name, even for card 0, which is upgraded. A caller can't tell
    // from it what changed and has to look the card up again.
    const auto returned = player.UpdateCardFromDeck({cardName(0), cardName(9), "nobody"}, "Epic");
    EXPECT_EQ(returned, std::vector<CardPtr>(3));
    EXPECT_EQ(player.GetActiveCard(cardName(0))->levelName(), "Epic");
    // The catalogue keeps its own copy; a locked card is not owned, so nothing changes for it.
    EXPECT_EQ(player.GetCard(cardName(0))->levelName(), "Common");
    // Legendary is the level card 9 has from the sample, 1 + 9 % 5 = 5.
    EXPECT_EQ(player.GetCard(cardName(9))->levelName(), "Legendary");
    // A card handed out earlier is the model's own card.
    const CardPtr held = player.GetActiveCard(cardName(2));
    player.UpdateCardFromDeck({cardName(2)}, "Epic");
    EXPECT_EQ(held->levelName(), "Epic");

    // The reverse of UpdateCardFromDeck: this upgrades the catalogue's card and leaves the owned
    // one at "UnCommon". Owned and catalogue entries of one name are separate objects, so an
    // upgrade to one does not show in the other.
    player.AddBonus(cardName(1), "Rare");
    EXPECT_EQ(player.GetCard(cardName(1))->levelName(), "Rare");
    EXPECT_EQ(player.GetActiveCard(cardName(1))->levelName(), "UnCommon");
    player.AddBonus("nobody", "Rare");  // nothing to upgrade
}

// The values set first are not part of the player record. They have to survive a refill, while the
// cards, coins and tips are replaced by the new record.
TEST_F(PlayerTest, NewRecordReplacesContentsButKeepsRunValues) {
    player.setTournamentId("T-1001");
    player.setIsCardsRetriction(true);
    player.setIsRegisterSucess(true);
    player.setOpponentSelectedmesg("Opponent chose to bowl");
    player.setTournamentRemovedId("T-0999");
    player.PendingTutorialModules(*TutorialModules::fromJson({{"pendingModuleTutorials", {"deck", "hints"}}}));
    // Bound before the refill on purpose: the check further down holds only if fill changes this
    // list in place, so that references handed out earlier stay valid.
    const std::vector<std::string>& tips = player.proTipsList();

    ASSERT_TRUE(refill([](nlohmann::json& doc) {
                    // The right side copies card 0 before the old list is replaced, and
                    // json::array makes sure the result is a list with one element.
                    doc["cards"] = nlohmann::json::array({doc["cards"][0]});
                    doc["proTipList"] = {"Only tip"};
                    doc["coins"] = 1;
                }).ok());
    EXPECT_EQ(player.GetActiveCard(cardName(1)), nullptr);
    EXPECT_EQ(player.meta().coins, 1);
    EXPECT_EQ(tips, std::vector<std::string>{"Only tip"});  // the same list object, refilled
    EXPECT_EQ(player.tournamentId(), "T-1001");
    EXPECT_TRUE(player.isCardsRetriction());
    EXPECT_TRUE(player.isRegisterSucess());
    EXPECT_EQ(player.opponentSelectedmesg(), "Opponent chose to bowl");
    EXPECT_EQ(player.tournamentRemovedId(), "T-0999");
    EXPECT_EQ(player.pendingTutorialModules(), (std::vector<std::string>{"deck", "hints"}));
}

TEST_F(PlayerTest, LaterCardOfTheSameNameWins) {
    ASSERT_TRUE(refill([](nlohmann::json& doc) {
                    // A copy, not a reference: the first entry keeps "Common", so the two entries
                    // of the same name differ and the check can tell which one was kept.
                    nlohmann::json again = doc["cards"][0];
                    again["levelName"] = "Epic";
                    doc["cards"].push_back(again);
                }).ok());
    EXPECT_EQ(player.GetActiveCard(cardName(0))->levelName(), "Epic");
}

// A card handed out stays whole after the model takes a new record, and changing it changes nothing there.
TEST_F(PlayerTest, AHeldCardOutlivesANewRecord) {
    // Two different objects of one name: held comes from the catalogue, owned from the player's
    // cards.
    const CardPtr held = player.GetCard(cardName(1));
    const CardPtr owned = player.GetActiveCard(cardName(1));
    ASSERT_TRUE(held && owned);
    // The new catalogue no longer has card 1, while the owned list still does, now with another
    // level. That covers both a card that disappears and one that is replaced.
    ASSERT_TRUE(refill([](nlohmann::json& doc) {
                    doc["allCards"] = nlohmann::json::array({doc["allCards"][0]});
                    doc["cards"][1]["levelName"] = "Legendary";
                }).ok());
    EXPECT_EQ(player.GetCard(cardName(1)), nullptr);
    EXPECT_EQ(held->name(), cardName(1));
    EXPECT_EQ(held->description(), "Hits the seam and hurries the batter.");
    // Both old cards are changed after the refill. The model still answers "Legendary", so fill
    // made a new card object instead of updating the one handed out. Before a refill, a held card
    // is the model's own and shows its upgrades.
    held->UpgradeCard("Epic");
    owned->UpgradeCard("Common");
    EXPECT_EQ(player.GetActiveCard(cardName(1))->levelName(), "Legendary");
    EXPECT_EQ(held->levelName(), "Epic");
}

// Decks that do not fit the owned cards: the look-ups answer short or empty, and the fill says why.
struct DeckCase {
    // Becomes part of the test name, so it has to be unique and use just letters and digits.
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything.
    void (*edit)(nlohmann::json&);
    std::vector<std::string> bat;     // GetActiveDeckBatCards()
    bool hasActiveDeck;               // GetActiveDeckCards() present
    std::vector<std::string> active;  // its names when present
    // A part of the expected warning, not its whole text.
    const char* warning;
    // GoogleTest finds this by argument-dependent look-up and prints the case name where it would
    // otherwise dump the bytes of the struct.
    friend void PrintTo(const DeckCase& c, std::ostream* os) { *os << c.name; }
};

class PlayerDeckCases : public ::testing::TestWithParam<DeckCase> {};

TEST_P(PlayerDeckCases, LookUpsAnswerWithoutFailing) {
    const DeckCase& c = GetParam();
    nlohmann::json doc = playerInfoAnswer()["playerInfo"];
    c.edit(doc);
    Player player;
    // Has to exist before fill runs, because the warning checked at the end is logged during the
    // fill.
    logging::Capture log;
    // A deck that doesn't match the owned cards is no malformed record: the fill succeeds and the
    // mismatch is reported as a warning.
    ASSERT_TRUE(player.fill(doc).ok());
    // The list by type leaves out cards that aren't owned, while GetActiveDeckCards keeps a null
    // in their place. In the UnownedCard case the first gives one card and the second four slots,
    // two of them null.
    EXPECT_EQ(namesOf(player.GetActiveDeckBatCards()), c.bat);
    const auto active = player.GetActiveDeckCards();
    // No active deck is an empty optional, which differs from a deck without cards. The check is
    // fatal because the expected names apply just when a deck is present.
    ASSERT_EQ(active.has_value(), c.hasActiveDeck);
    if (active) {
        EXPECT_EQ(namesOf(*active), c.active);
    }
    EXPECT_TRUE(log.contains(c.warning, logging::Level::Warning)) << c.warning;
}

// In the first case bat_010 is in the catalogue but locked, and ghost exists nowhere; both count
// as not owned. The other cases leave the active deck unresolved: a wrong or differently cased
// name, no name, or decks that are empty, missing or null.
INSTANTIATE_TEST_SUITE_P(
    Decks, PlayerDeckCases,
    ::testing::Values(
        DeckCase{"UnownedCard",
                 [](nlohmann::json& d) { d["decks"][0]["cards"] = {"bat_000", "bat_010", "bowl_001", "ghost"}; },
                 {"bat_000"}, true, {"bat_000", "<null>", "bowl_001", "<null>"}, "does not own"},
        DeckCase{"ActiveDeckNotAmongDecks", [](nlohmann::json& d) { d["activeDeck"] = "deck9"; }, {}, false, {},
                 "'deck9' is not among the decks"},
        DeckCase{"ActiveDeckDiffersInCase", [](nlohmann::json& d) { d["activeDeck"] = "Deck1"; }, {}, false, {},
                 "'Deck1' is not among the decks"},
        DeckCase{"NoActiveDeckField", [](nlohmann::json& d) { d.erase("activeDeck"); }, {}, false, {},
                 "'' is not among the decks"},
        DeckCase{"EmptyDecks", [](nlohmann::json& d) { d["decks"] = nlohmann::json::array(); }, {}, false, {},
                 "is not among the decks"},
        DeckCase{"MissingLists",
                 [](nlohmann::json& d) {
                     // With the decks gone too, the active deck can't be found either, but the
                     // warning checked for this case is the one about the missing "cards" list.
                     d.erase("decks");
                     d.erase("cards");
                     d.erase("allCards");
                     d.erase("chatMessages");
                 },
                 {}, false, {}, "no \"cards\" list"},
        DeckCase{"NullDecks", [](nlohmann::json& d) { d["decks"] = nullptr; }, {}, false, {}, "is not among"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerMissingLists, AreEmpty) {
    nlohmann::json doc = playerInfoAnswer()["playerInfo"];
    // Every list the look-ups below depend on is removed. The fill must still succeed and leave
    // them empty, not refuse the record.
    for (const char* key : {"cards", "allCards", "decks", "lockedCards", "chatMessages", "proTipList"}) doc.erase(key);
    Player player;
    ASSERT_TRUE(player.fill(doc).ok());
    EXPECT_EQ(player.GetCard(cardName(0)), nullptr);
    EXPECT_TRUE(player.GetActiveDeckBowlCards().empty());
    EXPECT_TRUE(player.availableEmojis().empty());
    EXPECT_TRUE(player.proTipsList().empty());
}

// The player is never filled here, so the look-up also has to cope with a model that holds no
// record.
TEST(PlayerUnsupported, OperationsLogAndChangeNothing) {
    Player player;
    logging::Capture log;
    EXPECT_TRUE(player.GetDeckCards(1).empty());
    PlayerDeck deck("deck1", {"bat_000"}, true);
    deck.UpdateDeck();
    // UpdateDeck logs and leaves the names given to the constructor as they were.
    EXPECT_EQ(deck.GetDeck(), std::vector<std::string>{"bat_000"});
    EXPECT_TRUE(log.contains("GetDeckCards"));
    EXPECT_TRUE(log.contains("UpdateDeck"));
}

}  // namespace
}  // namespace com::tarnwickgames::data
