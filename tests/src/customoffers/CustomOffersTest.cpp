// The custom offer arithmetic: the price asked for from the coins, the whole discount, and the
// reading of an offer answer.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "customoffers/CustomOffers.h"
#include "log/Log.h"

namespace {

using namespace com::tarnwickgames::customoffers;
using nlohmann::json;

// The price is the coins divided by 2000 with the fraction dropped: 12345 gives 6.17 and so "6",
// and 3999 still gives "1". Dropping goes toward zero on the negative side too, so -12345 gives
// "-6" and -1999 gives a plain "0" without a sign. The largest int is among the cases, so the sum
// must not overflow on the way.
TEST(CustomOfferPrice, HalfTheCoinsInThousandsTruncatedTowardZero) {
    struct Case {
        std::optional<int> coins;
        const char* asked;
    };
    for (const Case& c : {Case{12345, "6"}, Case{1999, "0"}, Case{2000, "1"}, Case{3999, "1"}, Case{0, "0"},
                          Case{-12345, "-6"}, Case{-1999, "0"}, Case{2147483647, "1073741"}, Case{std::nullopt, ""}}) {
        // The amount is unwrapped only when it is there, because reading an absent optional is
        // undefined.
        EXPECT_EQ(offerPriceFor(c.coins), c.asked) << (c.coins ? std::to_string(*c.coins) : "absent");
    }
}

// Unlike the price, the discount is rounded down: "-0.5" becomes -1, not 0. Only a plain decimal
// with a point is read; a comma, an exponent, "nan" or a trailing percent sign leaves no value.
// "99999999999" would fit the long long result but is refused as well, so the accepted range is
// narrower than the return type.
TEST(CustomOfferDiscount, TheWholePartOfADecimalText) {
    struct Case {
        const char* text;
        std::optional<long long> whole;
    };
    for (const Case& c : {Case{"12.9", 12}, Case{"12", 12}, Case{"0.99", 0}, Case{"-0.5", -1}, Case{"100.0", 100},
                          Case{"", std::nullopt}, Case{"abc", std::nullopt}, Case{"12,5", std::nullopt},
                          Case{"1e3", std::nullopt}, Case{"nan", std::nullopt}, Case{"12.5%", std::nullopt},
                          Case{"99999999999", std::nullopt}}) {
        EXPECT_EQ(wholePercent(c.text), c.whole) << c.text;
    }
}

// One well-formed entry of "offerList"; `base` is written under both price keys.
json item(int base, const std::string& card) {
    return {{"Base price", base}, {"Description", "Rare"}, {"Currency", "Coins"}, {"Item price", base},
            {"Item Type", "Card"}, {"Item", card}, {"Item Sale Type", "Upgrade"}, {"Item Quantity", 1}};
}

TEST(CustomOfferAnswer, EveryItemCarriesTheOfferValues) {
    const backend::Document answer(json{{"Offer",
                                         {{"player_id", "p"}, {"currency", "Coins"}, {"offer_price", 6}, {"base_price", 9},
                                          {"discount_percent", "50.0"}, {"numberOfItems", 2},
                                          {"offerList", json::array({item(2500, "Hook"), item(6500, "Yorker")})}}}});
    const auto items = offerItems(answer);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2u);
    // The first eight arguments are the item's own values, the last five come from the offer
    // around it: price 6, base price 9, currency, discount text and item count.
    EXPECT_EQ(items->at(1), CustomOffers(6500, "Rare", "Coins", 6500, "Card", "Yorker", "Upgrade", 1, 6, 9, "Coins", "50.0", 2));
    EXPECT_EQ(items->at(0).OfferPrice(), items->at(1).OfferPrice());
}

TEST(CustomOfferAnswer, MalformedOffersAndItemsAreLeftOut) {
    // Has to exist before the first offerItems call, as the last check looks for what the calls
    // logged.
    logging::Capture capture;
    // The baseline each bad offer is copied from, so that a case differs from it in one point. It
    // has no player or currency, and the cases that still return items show that neither is
    // required.
    const json good = {{"offer_price", 6}, {"base_price", 9}, {"discount_percent", "5"}, {"numberOfItems", 1},
                       {"offerList", json::array({item(1000, "A")})}};
    struct Case {
        const char* what;
        json answer;
        std::optional<std::size_t> items;
    };
    // Erases from a copy; `good` is captured by reference and must stay whole for the later cases.
    auto without = [&](const char* key) {
        json offer = good;
        offer.erase(key);
        return json{{"Offer", offer}};
    };
    json textPrice = good;
    textPrice["offer_price"] = "6";
    json badDiscount = good;
    badDiscount["discount_percent"] = 5.5;
    json badItems = good;
    // The first entry lacks its integers and the second is no object, so of the three only "B" is
    // left: one item.
    badItems["offerList"] = json::array({{{"Item", "NoPrices"}}, 4, item(3000, "B")});
    json noList = good;
    noList.erase("offerList");
    const std::vector<Case> cases{
        {"no offer", json::object(), std::nullopt},
        {"offer of another type", {{"Offer", "x"}}, std::nullopt},
        {"no offer price", without("offer_price"), std::nullopt},
        {"no base price", without("base_price"), std::nullopt},
        {"no item count", without("numberOfItems"), std::nullopt},
        {"no discount", without("discount_percent"), std::nullopt},
        {"a price as text", {{"Offer", textPrice}}, std::nullopt},
        {"a discount that is no text", {{"Offer", badDiscount}}, std::nullopt},
        {"items without their integers", {{"Offer", badItems}}, 1},
        {"no item list", {{"Offer", noList}}, 0},
    };
    for (const Case& c : cases) {
        const auto items = offerItems(backend::Document(c.answer));
        // Keeps two outcomes apart: a refused offer has no list at all, while an offer without
        // "offerList" is accepted with a list of size 0.
        EXPECT_EQ(items ? std::optional<std::size_t>(items->size()) : std::nullopt, c.items) << c.what;
    }
    EXPECT_TRUE(capture.mentions("custom offers"));
}

}  // namespace
