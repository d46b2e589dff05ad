// The embedded backend's custom offers: composed from the player's cards and priced from the asked
// price or the coins, stored until bought, bought once for its price.

#include <gtest/gtest.h>

#include "BackendFixture.h"

namespace {

using nlohmann::json;

// Has the backend compose an offer from the player's cards, then buys it and compares card levels
// and coins in the stored record. The offer stays on the server between the two events; the
// purchase only quotes its price. Prices count in thousands of coins, so a price of 6 takes 6000.
// Tests set the balance and card levels directly in the state before asking for an offer.
class CustomOffers : public BackendFixture {
protected:
    void SetUp() override {
        startClient();
        registerAccount("ann", "ann-pass-1");
        playerId = server->state()["accounts"]["ann"]["userId"];
    }
    // Looked up afresh on each call, because a reference kept from before would not survive a
    // backend restart.
    json& record() { return server->state()["players"][playerId]; }
    // The asked price is sent as text; an empty one asks for nothing and leaves the price to the
    // coins.
    json create(const std::string& price) {
        const auto answer = call(backend::Request::event("CreateOffer").with("offer_price", price).with("player_details", ""));
        EXPECT_FALSE(answer.hasErrors());
        return answer.scriptData().value()["Offer"];
    }
    // `coins` is the quoted offer price in thousands, not the balance or the full cost.
    backend::Response buy(std::int64_t coins) {
        return call(backend::Request::event("addCustomOffersToPlayer").with("gameCode", "Cricket").with("coins", coins));
    }
    // Gives 0 for a card the player does not have.
    int levelOf(const std::string& card) {
        for (const json& c : record()["cards"]) {
            if (c["name"] == card) return c["level"].get<int>();
        }
        return 0;
    }
    std::string playerId;
};

TEST_F(CustomOffers, TheOfferIsPricedFromTheAskOrTheCoinsWithinItsBasePrice) {
    struct Case {
        int coins;
        const char* asked;
        int price;
    };
    // The starter cards give three items worth 3 + 3 + 3 units at least; the price is kept within 1 and the base.
    for (const Case& c : {Case{500, "4", 4}, Case{12345, "", 6}, Case{12345, "lots", 6}, Case{500, "", 1},
                          Case{500, "-3", 1}, Case{500, "100000", -1}}) {
        SCOPED_TRACE(std::to_string(c.coins) + " '" + c.asked + "'");
        // Set before the offer is made, since without a usable ask the price follows the balance:
        // 12345 coins give 6, and 500 give the lowest price, 1. "lots" is no number and counts as
        // no ask.
        record()["coins"] = c.coins;
        const json offer = create(c.asked);
        const int base = offer["base_price"].get<int>();
        // A negative expected price stands for the base price, which depends on the cards; the ask
        // of 100000 is cut down to it.
        EXPECT_EQ(offer["offer_price"].get<int>(), c.price < 0 ? base : c.price);
        EXPECT_EQ(offer["numberOfItems"], 3);
        ASSERT_EQ(offer["offerList"].size(), 3u);
        int sum = 0;
        for (const json& item : offer["offerList"]) {
            sum += item["Base price"].get<int>();
            EXPECT_EQ(item["Item Quantity"], 1);
            EXPECT_FALSE(item.contains("level"));
        }
        // Items are priced in coins and the base in thousands, so three items of 3000 make 9.
        EXPECT_EQ(base, sum / 1000);
        const double extra = std::stod(offer["discount_percent"].get<std::string>());
        EXPECT_GE(extra, 0.0);
    }
}

TEST_F(CustomOffers, BuyingRaisesTheOfferedCardsOnceAndCostsThePriceInThousands) {
    record()["coins"] = 12345;
    const json offer = create("");
    const std::string card = offer["offerList"][0]["Item"];
    const int before = levelOf(card);

    struct Refusal {
        std::int64_t coins;
        int balance;
        const char* reason;
    };
    // The first quote is wrong, 5 for an offer priced 6, though the coins would do. The second is
    // right, but 5999 is one coin short of 6000.
    for (const Refusal& r : {Refusal{5, 12345, "PRICE_MISMATCH"}, Refusal{6, 5999, "NOT_ENOUGH_COINS"}}) {
        record()["coins"] = r.balance;
        const auto refused = buy(r.coins);
        ASSERT_TRUE(refused.hasErrors());
        EXPECT_EQ(refused.errorData().getString("customOffer"), r.reason);
        // A refusal leaves the card as it was, and the offer too, since it is still bought below.
        EXPECT_EQ(levelOf(card), before);
    }
    // Puts back enough coins after the second refusal left 5999.
    record()["coins"] = 12345;
    // The stored offer holds over a restart.
    startBackend();
    startClient();
    login("ann", "ann-pass-1");
    ASSERT_FALSE(buy(6).hasErrors());
    EXPECT_EQ(levelOf(card), before + 1);
    EXPECT_EQ(record()["coins"], 12345 - 6000);
    // The 6345 coins left would still pay, so the refusal comes from the offer being used up.
    const auto again = buy(6);
    ASSERT_TRUE(again.hasErrors());
    EXPECT_EQ(again.errorData().getString("customOffer"), "NONE");
}

TEST_F(CustomOffers, CardsAtTheTopLevelAreNotOffered) {
    // Level 5 is the top. Only the first card can still rise, so the offer shrinks to one item
    // instead of being filled up to three.
    for (json& c : record()["cards"]) c["level"] = 5;
    record()["cards"][0]["level"] = 2;
    const json offer = create("3");
    ASSERT_EQ(offer["offerList"].size(), 1u);
    EXPECT_EQ(offer["offerList"][0]["Item"], record()["cards"][0]["name"]);
    for (json& c : record()["cards"]) c["level"] = 5;
    const json none = create("3");
    EXPECT_TRUE(none["offerList"].empty());
    // An empty offer ignores the ask of 3 and carries the lowest price.
    EXPECT_EQ(none["offer_price"], 1);
    EXPECT_EQ(none["discount_percent"], "0.0");
}

}  // namespace
