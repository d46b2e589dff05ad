// The embedded backend's hint packs: the stored table, a purchase paid in coins and counted in hints,
// refusals that change nothing, and purchases kept over a restart.

#include <gtest/gtest.h>

#include <string>

#include "BackendFixture.h"

namespace {

using nlohmann::json;

// Tests set balances and prices directly in the backend's state, then ask through the client and
// compare what the answer says with what the state holds.
class HintPacks : public BackendFixture {
protected:
    void SetUp() override {
        startClient();
        registerAccount("ann", "ann-pass-1");
        playerId = server->state()["accounts"]["ann"]["userId"];
    }
    // Uses EXPECT since a function that returns a value cannot hold an ASSERT. Besides reading the
    // list, the call leaves the stored table filled, so tests make it before they edit an entry.
    json packs() {
        const auto answer = call(backend::Request::event("GetHintPacks"));
        EXPECT_FALSE(answer.hasErrors());
        return answer.scriptData().value();
    }
    backend::Response buy(int packId) {
        return call(backend::Request::event("BuyHintPacks").with("hintPackId", packId));
    }
    // Gives a reference into the live state, so assigning to a member changes the player's
    // balance. It is looked up on each call, which keeps it right after startBackend() has brought
    // in a new server.
    json& record() { return server->state()["players"][playerId]; }
    int coins() { return record()["coins"].get<int>(); }
    int hints() { return record()["hintTokens"].get<int>(); }
    std::string playerId;
};

TEST_F(HintPacks, TheListComesFromTheStoredTableWithThePlayersTokens) {
    const json list = packs();
    ASSERT_TRUE(list["hintPacks"].is_array());
    ASSERT_FALSE(list["hintPacks"].empty());
    EXPECT_EQ(list["availablePlayerHintTokens"], hints());
    // The stored table is what is offered: a price changed there is the price listed.
    server->state()["hintPacks"]["2"]["coins"] = 180;
    server->state()["hintPacks"]["3"]["value"] = 0;  // not fit for sale: left out
    const json changed = packs()["hintPacks"];
    // Without this flag the loop would also pass on a list that has lost pack 2.
    bool sawTwo = false;
    for (const auto& pack : changed) {
        EXPECT_NE(pack["id"], 3);
        if (pack["id"] == 2) {
            sawTwo = true;
            EXPECT_EQ(pack["coins"], 180);
        }
    }
    EXPECT_TRUE(sawTwo);
}

TEST_F(HintPacks, ATableOfTheWrongKindIsSeededAgainAndBadEntriesAreNotSold) {
    server->state()["hintPacks"] = "not a table";
    // This request must come before the edits below: it puts a table back in place of the string,
    // and a string cannot be indexed by pack id.
    ASSERT_FALSE(packs()["hintPacks"].empty());
    server->state()["hintPacks"]["1"]["coins"] = -5;  // a price below nothing
    server->state()["hintPacks"]["2"] = "junk";
    const json offered = packs()["hintPacks"];
    for (const auto& pack : offered) {
        EXPECT_NE(pack["id"], 1);
        EXPECT_NE(pack["id"], 2);
    }
    // Leaving an entry off the list is not enough: a client can still name its id, so the purchase
    // has to refuse it as well, with the coins untouched.
    const int before = coins();
    EXPECT_EQ(buy(1).errorData().getString("hintPack"), "UNKNOWN_PACK");
    EXPECT_EQ(buy(2).errorData().getString("hintPack"), "UNKNOWN_PACK");
    EXPECT_EQ(coins(), before);
}

TEST_F(HintPacks, APurchaseCostsThePriceAndAddsThePacksHints) {
    const json first = packs()["hintPacks"][0];
    const int before = coins();
    const int hintsBefore = hints();
    const auto answer = buy(first["id"].get<int>());
    ASSERT_FALSE(answer.hasErrors());
    const backend::Document data = answer.scriptData();
    EXPECT_EQ(data.getString("Response"), "success");
    // The answer's value is the number of hints the pack adds; the new balance comes apart from
    // it, as availablePlayerHintTokens.
    EXPECT_EQ(data.getInt("value"), first["value"].get<int>());
    EXPECT_EQ(data.getInt("coins"), first["coins"].get<int>());
    EXPECT_EQ(coins(), before - first["coins"].get<int>());
    EXPECT_EQ(hints(), hintsBefore + first["value"].get<int>());
    EXPECT_EQ(data.getInt("availablePlayerHintTokens"), hints());
}

TEST_F(HintPacks, RefusedPurchasesChangeNothing) {
    struct Case {
        const char* what;
        std::optional<int> packId;
        int coins;
        const char* reason;
    };
    // The last two cases start with 10'000 coins, so being short of coins cannot be what refuses
    // them.
    const Case cases[] = {
        {"too few coins", 3, 449, "NOT_ENOUGH_COINS"},
        {"no such pack", 99, 10'000, "UNKNOWN_PACK"},
        {"no pack named", std::nullopt, 10'000, "NO_PACK"},
    };
    for (const Case& c : cases) {
        packs();  // the table is seeded
        record()["coins"] = c.coins;
        const int hintsBefore = hints();
        auto request = backend::Request::event("BuyHintPacks");
        // Without a pack id the attribute is left out altogether, which is a different refusal
        // from an id that no pack has.
        if (c.packId) request.with("hintPackId", *c.packId);
        const auto answer = call(std::move(request));
        ASSERT_TRUE(answer.hasErrors()) << c.what;
        EXPECT_EQ(answer.errorData().getString("hintPack"), c.reason) << c.what;
        EXPECT_EQ(answer.scriptData().getString("Response"), "failure") << c.what;
        EXPECT_FALSE(answer.scriptData().getString("Message").value_or("").empty()) << c.what;
        EXPECT_EQ(coins(), c.coins) << c.what;
        EXPECT_EQ(hints(), hintsBefore) << c.what;
    }
}

TEST_F(HintPacks, PurchasesAndTheTableHoldOverARestart) {
    packs();
    server->state()["hintPacks"]["1"]["coins"] = 90;
    // The changed price is saved by hand, as it was written past the requests. The purchase that
    // follows gets no such save, so it holds over the restart only if the backend stores it
    // itself.
    server->save();
    ASSERT_FALSE(buy(1).hasErrors());
    const int coinsAfter = coins();
    const int hintsAfter = hints();
    startBackend();
    startClient();
    login("ann", "ann-pass-1");
    EXPECT_EQ(coins(), coinsAfter);
    EXPECT_EQ(hints(), hintsAfter);
    EXPECT_EQ(packs()["availablePlayerHintTokens"], hintsAfter);
    EXPECT_EQ(server->state()["hintPacks"]["1"]["coins"], 90);
}

TEST_F(HintPacks, TheSingleHintOfferSellsThroughTheSameRule) {
    // 99 coins is one short and buys nothing; exactly 100 is enough, and leaves 0 coins and 2
    // hints.
    record()["hintTokens"] = 0;
    record()["coins"] = 99;
    const auto refusedOffer = call(backend::Request::event("purchaseHintsByCoins").with("gameName", "Cricket"));
    EXPECT_TRUE(refusedOffer.hasErrors());
    EXPECT_EQ(coins(), 99);
    EXPECT_EQ(hints(), 0);
    record()["coins"] = 100;
    ASSERT_FALSE(call(backend::Request::event("purchaseHintsByCoins").with("gameName", "Cricket")).hasErrors());
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(hints(), 2);
}

TEST_F(HintPacks, ASignedOutCallerIsRefused) {
    startClient();  // a new connection, not signed in
    EXPECT_EQ(call(backend::Request::event("GetHintPacks")).errorData().getString("authentication"), "NOTAUTHORIZED");
    EXPECT_EQ(buy(1).errorData().getString("authentication"), "NOTAUTHORIZED");
}

}  // namespace
