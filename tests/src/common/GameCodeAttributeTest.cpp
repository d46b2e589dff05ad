/*
 * Checks which spelling of the game code attribute, if any, a request gets for its event key, and
 * how prepareRequest applies that choice to a whole request. A table covers the lookup; the next
 * test covers position, duplicates and the durable flag. The second half checks the attribute
 * names and order that the GameCode builders produce. Spelling and order are compared exactly
 * throughout, so a change of letter case in a name counts as a failure.
 */
#include "common/GameCodeAttribute.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using com::tarnwickgames::common::gameCodeAttribute;
using com::tarnwickgames::common::prepareRequest;

namespace {

struct Case {
    const char* eventKey;
    // An empty optional means that no game code is added for this key.
    std::optional<std::string> attribute;
};

TEST(GameCodeAttribute, NameByEventKey) {
    const Case cases[] = {
        {"GetPlayerInfo", "gamecode"}, {"UpdateDeckData", "gamecode"}, {"ClaimForTournamentReward", "gamecode"},
        {"PlayCard", "gamecode"}, {"StartMultiplayerMatch", "gamecode"}, {"TossChooseSide", "gamecode"},
        {"SelectJob", "gamecode"}, {"SetDeck", "gamecode"}, {"GetJob", "gamecode"},
        {"ValidateQuorvOTP", "gameName"}, {"ClaimMissionRewards", "gameName"}, {"purchaseHintsByCoins", "gameName"},
        {"ListTournaments", "gameName"}, {"GetPlayerStats", "gameName"}, {"PlayerQuests", "gameName"},
        {"ClaimQuestReward", "gameName"},
        {"GetDailyMissions", std::nullopt}, {"ListPosts", std::nullopt}, {"GetHintPacks", std::nullopt},
        {"BuyHintPacks", std::nullopt}, {"CreateOffer", std::nullopt}, {"SavePushRegistrationID", std::nullopt},
        {"changePassword", std::nullopt}, {"Logout", std::nullopt}, {"GetScoreCard", std::nullopt},
        {"SetMatchFlag", std::nullopt}, {"SendChatMessage", std::nullopt}, {"CheckMatchStatus", std::nullopt},
        {"GetHandCards", std::nullopt}, {"SelectOpponentToss", std::nullopt},
        {"GetCardDetails", "gameCode"}, {"UnlockCard", "gameCode"}, {"GetFriendsData", "gameCode"},
        {"getplayerinfo", "gameCode"},  // keys are compared exactly
    };
    for (const Case& c : cases) {
        auto name = gameCodeAttribute(c.eventKey);
        // The lookup result is turned into an owned string so that both sides have the same
        // optional type; a missing name stays missing and does not become an empty string.
        EXPECT_EQ(name ? std::optional<std::string>(std::string(*name)) : std::nullopt, c.attribute) << c.eventKey;
    }
}

TEST(GameCodeAttribute, PrepareAddsTheGameCodeLastAndMakesRequestsDurable) {
    auto event = backend::Request::event("GetCardDetails").with("cardName", "Hook").with("type", "batting");
    prepareRequest(event);
    // Two attributes of its own plus the added one make three, with the added one at the back.
    ASSERT_EQ(event.attributes.size(), 3u);
    EXPECT_EQ(event.attributes.items().back().name, "gameCode");
    EXPECT_EQ(event.attributes.getString("gameCode"), "Cricket");
    EXPECT_TRUE(event.durable);

    // A game code the service placed itself keeps its place.
    auto deck = backend::Request::event("UpdateDeckData").with("gamecode", "Cricket").with("deckData", "{}");
    prepareRequest(deck);
    EXPECT_EQ(deck.attributes.items().front().name, "gamecode");
    // Still two: prepareRequest found the attribute already there and added no second one.
    EXPECT_EQ(deck.attributes.size(), 2u);

    auto silent = backend::Request::event("Logout");
    prepareRequest(silent);
    // Logout has no attribute name in the table above, so the request stays as it was built.
    EXPECT_TRUE(silent.attributes.empty());

    auto push = backend::Request::pushRegistration("FCM", "token");
    prepareRequest(push);
    // Durability is given to the event requests here, while a push registration is left without
    // it.
    EXPECT_FALSE(push.durable);
}

}  // namespace

#include "gamemodels/GameCode.h"

namespace {

// Keeps order and repeated names, so comparing the result with a list also catches a duplicate or
// a swap.
std::vector<std::string> names(const backend::Attributes& data) {
    std::vector<std::string> out;
    for (const auto& a : data) out.push_back(a.name);
    return out;
}

// The two device builders take the same arguments and differ in one letter: gamecode in the first,
// gameCode in the second. Merging them would change what is sent.
TEST(GameCode, ScriptDataOfTheTypedRequestsInOrder) {
    using com::tarnwickgames::gamemodels::GameCode;
    EXPECT_EQ(names(GameCode::GetDeviceData("Android", "Cricket", "t")),
              (std::vector<std::string>{"deviceOS", "gamecode", "pushRegistrationId"}));
    EXPECT_EQ(names(GameCode::GetDeviceDataT("Android", "Cricket", "t")),
              (std::vector<std::string>{"deviceOS", "gameCode", "pushRegistrationId"}));
    // The arguments are not in output order: "Cricket" is passed second, yet gamecode comes first
    // in the list.
    EXPECT_EQ(names(GameCode::GetRedeemCodeRequestData("", "Cricket", "d", "1.0", "STORES_FREE_PLAYER", "e", "p")),
              (std::vector<std::string>{"gamecode", "redeemcode", "deviceId", "appVersion", "type", "emailId",
                                        "phoneNumber"}));
    auto version = GameCode::GetVersionRequestData("Cricket");
    EXPECT_EQ(names(version), (std::vector<std::string>{"gamecode", "versionNumber"}));
    EXPECT_EQ(version.getString("gamecode"), "Cricket");
}

}  // namespace
