/*
 * Checks the player document that clients receive, first through a running server and then by
 * building it directly from a stored record. The server tests start a client, register an account,
 * which also signs it in, and then ask for the player information. They look at the presence and
 * type of fields, and at how the catalogue, owned cards, locked cards and deck agree with each
 * other. The last test needs no server and feeds in damaged data.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "BackendFixture.h"
#include "localbackend/CardCatalogue.h"
#include "localbackend/PlayerRecords.h"
#include "log/Log.h"

using backend::Document;

// Adds nothing to the fixture; it only gives these tests their own suite name.
class PlayerRecords : public BackendFixture {};

TEST_F(PlayerRecords, GetPlayerInfoAnswersEveryFieldThePlayerModelsRead) {
    startClient();
    ASSERT_FALSE(registerAccount("gus", "gus-pass-1").hasErrors());
    const auto answer = playerInfo();
    ASSERT_FALSE(answer.hasErrors());
    const Document data = answer.scriptData();
    EXPECT_EQ(data.getBool("playerStyle"), false);
    EXPECT_EQ(data.getString("displayName"), "gus");
    const auto info = data.getDocument("playerInfo");
    ASSERT_TRUE(info);

    for (const char* key : {"deviceId", "referralCodeUsed", "icon", "userName", "playerId", "email", "activeDeck",
                            "displayName", "playerLevel", "bowlingStyle", "battingStyle", "emailId", "phoneNumber",
                            "type", "referralCode", "playerType"}) {
        // The getters return optionals, so this asks whether the key is there as a string. An
        // empty string passes.
        EXPECT_TRUE(info->getString(key)) << key;
    }
    for (const char* key : {"honor", "coins", "playerCrickCoins", "xpRank", "gameCoins", "level", "xp", "hintTokens"}) {
        EXPECT_TRUE(info->getInt(key)) << key;
    }
    for (const char* key : {"matchesPlayed", "maskPlayerPlayingType", "maskPlayerPlayingStyle"}) {
        // True when the field exists as a boolean, even if its value is false.
        EXPECT_TRUE(info->getBool(key)) << key;
    }
    EXPECT_EQ(info->getString("playerType"), "STORES_FREE_PLAYER");
    EXPECT_EQ(info->getString("playerId"), answer.scriptData().getDocument("playerInfo")->getString("playerId"));
    EXPECT_GT(info->getInt("coins").value(), 0);
    EXPECT_TRUE(info->getDocumentList("friendsList"));
    const auto tournament = info->getDocument("createTournamentInfo");
    ASSERT_TRUE(tournament);
    EXPECT_TRUE(tournament->getStringList("feeRules"));
    EXPECT_TRUE(tournament->getDocument("rewards")->getString("toppers"));
    EXPECT_TRUE(tournament->getDocument("tournamentTypes")->getString("public"));
    EXPECT_FALSE(info->getStringList("chatMessages").value().empty());
    EXPECT_FALSE(info->getStringList("proTipList").value().empty());
}

TEST_F(PlayerRecords, CardsDecksAndLockedCardsAreConsistent) {
    startClient();
    registerAccount("hal", "hal-pass-1");
    const auto info = playerInfo().scriptData().getDocument("playerInfo").value();
    const auto all = info.getDocumentList("allCards").value();
    const auto owned = info.getDocumentList("cards").value();
    const auto locked = info.getStringList("lockedCards").value();

    // Level decides rarity. A level outside 1 to 5 makes at() throw below, which fails the test.
    const std::map<int, std::string> rarity = {{1, "Common"}, {2, "UnCommon"}, {3, "Rare"}, {4, "Epic"}, {5, "Legendary"}};
    // Distinct pairs of card type and level: two types at five levels make the 10 expected below,
    // however many cards share a pair.
    std::set<std::pair<int, int>> typeAndLevel;
    std::set<std::string> allNames;
    for (const auto& card : all) {
        for (const char* key : {"name", "displayName", "description", "iconName", "levelName", "bowlingType"}) {
            ASSERT_TRUE(card.getString(key)) << key;
        }
        for (const char* key : {"level", "cardType", "cost", "skillPoints", "currencyType"}) {
            ASSERT_TRUE(card.getInt(key)) << key;
        }
        // The ASSERTs above guarantee that the optionals dereferenced from here on hold a value.
        const int level = *card.getInt("level");
        EXPECT_EQ(card.getString("levelName"), rarity.at(level));
        typeAndLevel.insert({*card.getInt("cardType"), level});
        allNames.insert(*card.getString("name"));
    }
    EXPECT_EQ(typeAndLevel.size(), 10u) << "batting and bowling cards at every level 1 to 5";
    EXPECT_EQ(allNames.size(), all.size()) << "names are unique";

    std::set<std::string> ownedNames;
    int batting = 0;
    for (const auto& card : owned) {
        ownedNames.insert(*card.getString("name"));
        // Card type 0 is batting; with 12 owned cards and 6 of them batting, the other 6 are
        // bowling.
        batting += card.getInt("cardType") == 0 ? 1 : 0;
    }
    EXPECT_EQ(owned.size(), 12u);
    EXPECT_EQ(batting, 6);
    // Owned and locked names must add up to the catalogue, and the next line checks that none is
    // in both lists. A card added to the catalogue therefore has to show up in one of them.
    EXPECT_EQ(ownedNames.size() + locked.size(), allNames.size());
    for (const auto& name : locked) EXPECT_FALSE(ownedNames.contains(name)) << name;

    const auto decks = info.getDocumentList("decks").value();
    // Stops the test before decks[0] is read from an empty list.
    ASSERT_EQ(decks.size(), 1u);
    EXPECT_EQ(decks[0].getString("name"), info.getString("activeDeck"));
    EXPECT_EQ(decks[0].getBool("active"), true);
    const auto deckCards = decks[0].getStringList("cards").value();
    EXPECT_EQ(deckCards.size(), 10u) << "five of each role; one owned card of each role waits outside the deck";
    for (const auto& name : deckCards) EXPECT_TRUE(ownedNames.contains(name)) << name;
    // The same key differs by list: 0 on an owned card, a positive price in the full list for a
    // card not yet owned.
    for (const auto& card : owned) EXPECT_EQ(card.getInt("cost"), 0) << "an owned card costs nothing more to own";
    for (const auto& card : all) {
        if (!ownedNames.contains(*card.getString("name"))) {
            // A missing cost counts as 0 and so fails, just like a free card would.
            EXPECT_GT(card.getInt("cost").value_or(0), 0);
        }
    }
}

TEST_F(PlayerRecords, GetPlayerInfoWithoutASignedInPlayerIsNotAuthorised) {
    // The client is connected but no account is registered, so the request arrives without a
    // signed-in player.
    startClient();
    const auto answer = playerInfo();
    EXPECT_TRUE(answer.hasErrors());
    EXPECT_EQ(answer.errorData().getString("authentication"), "NOTAUTHORIZED");
}

// Uses TEST with a suite name of its own, since GoogleTest doesn't allow TEST and TEST_F to share
// one suite.
TEST(PlayerInfoDocument, ADamagedStoredRecordStillGivesEveryFieldWithStartingValues) {
    // Must exist before the document is built, or the warning checked below would not be captured.
    logging::Capture capture;
    // Each field is wrong in its own way: text for a number, text for a list, and a card list
    // holding an unknown name, a bare number and one good entry. Only the good entry survives, and
    // the rest of the document is still built.
    nlohmann::json record = {{"coins", "lots"}, {"cards", {{{"name", "no_such_card"}}, 5, {{"name", "bat_cut"}}}},
                             {"decks", "none"}};
    const auto info = localbackend::playerInfoDocument(record);
    EXPECT_EQ(info["coins"], 0);
    EXPECT_EQ(info["cards"].size(), 1u);
    EXPECT_EQ(info["cards"][0]["name"], "bat_cut");
    EXPECT_TRUE(info["decks"].is_array());
    EXPECT_TRUE(capture.contains("unknown card", logging::Level::Warning));
    // Even a null record gives a document with the full catalogue.
    EXPECT_TRUE(localbackend::playerInfoDocument(nullptr)["allCards"].size() == localbackend::cardCatalogue().size());
}
