/*
 * Makes a player an offer of card upgrades at a price they name, and carries it out when they pay.
 * createOffer picks the cards through upgradable, prices them and stores the result as
 * "customOffer" in the player record; buyOffer trusts only that stored copy, charges for it and
 * removes it. Offer prices are in units of 1000 coins, while the record's balance and the item
 * prices are in single coins.
 */
#include "localbackend/CustomOffers.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "localbackend/CardCatalogue.h"
#include "localbackend/EventContext.h"
#include "localbackend/JsonFields.h"
#include "localbackend/LocalBackend.h"

namespace localbackend {

namespace {

using nlohmann::json;

constexpr int kHighestLevel = 5;
constexpr std::size_t kMostItems = 3;
constexpr int kCoinsPerPriceUnit = 1000;

// Takes the whole text or nothing: "12" gives 12, while "12a", "+5", an empty text or a number too
// large for int gives none. "-3" is read as -3, and createOffer raises it to 1.
std::optional<int> decimal(const std::string& text) {
    int value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

struct Upgrade {
    std::string card;
    int level = 1;  // the level the card has now
};

// Owned cards that can still rise, lowest level first (catalogue order among equals).
std::vector<Upgrade> upgradable(const json& record) {
    // Gathers all candidates first and cuts the list after sorting, so the lowest levels win
    // wherever they stand in the player's cards.
    std::vector<Upgrade> found;
    const auto cards = record.find("cards");
    if (cards == record.end() || !cards->is_array()) return found;
    for (const json& card : *cards) {
        const std::string name = textField(card, "name");
        const CatalogueCard* known = findCard(name);
        if (known == nullptr) continue;
        // An entry without a level of its own counts as being at its catalogue level.
        const int level = intField(card, "level", known->level);
        if (level >= kHighestLevel) continue;
        // A card listed twice is offered once, at the level of its first entry.
        if (std::any_of(found.begin(), found.end(), [&](const Upgrade& u) { return u.card == name; })) continue;
        // A stored level below 1 is raised to 1, which keeps the price positive and the offered
        // level at 2 or more.
        found.push_back({name, std::max(level, 1)});
    }
    // Stable, so cards of equal level keep the order of the player's record and the same cards
    // give the same offer.
    std::stable_sort(found.begin(), found.end(), [](const Upgrade& a, const Upgrade& b) { return a.level < b.level; });
    if (found.size() > kMostItems) found.resize(kMostItems);
    return found;
}

std::string oneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Each new offer replaces the stored one, so only the latest can be bought. No coins move here.
json createOffer(EventContext& context) {
    json* record = callerPlayerRecord(context);
    if (record == nullptr) return answer::error({{"player", "UNKNOWN"}});
    const std::string asked = context.request().attributes.getString("offer_price").value_or("");
    // Without a readable price the offer aims at half the player's coins, rounded down to units:
    // 9000 coins give 4.
    const int price = decimal(asked).value_or(intField(*record, "coins") / 2 / kCoinsPerPriceUnit);

    json items = json::array();
    int baseThousandths = 0;
    for (const Upgrade& u : upgradable(*record)) {
        // Each level up is worth two units more than the one before it.
        const int itemBase = kCoinsPerPriceUnit * (2 * u.level + 1);
        baseThousandths += itemBase;
        items.push_back({{"Base price", itemBase},
                         {"Description", levelName(u.level + 1)},
                         {"Currency", "Coins"},
                         {"Item price", itemBase},
                         {"Item Type", "Card"},
                         {"Item", u.card},
                         {"Item Sale Type", "Upgrade"},
                         {"Item Quantity", 1},
                         {"level", u.level + 1}});
    }
    // Cards at levels 1, 1 and 2 cost 3000, 3000 and 5000, so the base price is 11 units.
    const int basePrice = baseThousandths / kCoinsPerPriceUnit;
    // The floor of 1 keeps the division below from dividing by zero, and the inner max keeps the
    // upper bound from falling under the lower when nothing can be upgraded.
    const int offerPrice = std::clamp(price, 1, std::max(basePrice, 1));
    // Measures the extra value against the price paid, not a cut from the base price: base 11
    // offered at 5 gives 120.0.
    const double extra = 100.0 * (basePrice - offerPrice) / offerPrice;
    json offer = {{"player_id", *context.playerId()},
                  {"currency", "Coins"},
                  {"offer_price", offerPrice},
                  {"base_price", basePrice},
                  {"discount_percent", oneDecimal(std::max(extra, 0.0))},
                  {"numberOfItems", static_cast<int>(items.size())},
                  {"offerList", items}};
    (*record)["customOffer"] = offer;
    // The answer leaves out what only the store needs.
    for (json& item : offer["offerList"]) item.erase("level");
    return answer::script({{"Offer", std::move(offer)}});
}

// All refusals come before the first change, so a failed purchase leaves cards, coins and offer as
// they were.
json buyOffer(EventContext& context) {
    json* record = callerPlayerRecord(context);
    if (record == nullptr) return answer::error({{"player", "UNKNOWN"}});
    const json* offer = findObject(*record, "customOffer");
    if (offer == nullptr) return answer::error({{"customOffer", "NONE"}});
    // The "coins" attribute is in price units and must equal the stored "offer_price": an offer at
    // 5 is paid with 5 and takes 5000 coins.
    const auto paid = context.request().attributes.getInt("coins");
    const int price = intField(*offer, "offer_price");
    if (!paid || *paid != price) return answer::error({{"customOffer", "PRICE_MISMATCH"}});
    // Widened before multiplying, so a large stored price cannot overflow int.
    const long long cost = static_cast<long long>(price) * kCoinsPerPriceUnit;
    if (intField(*record, "coins") < cost) return answer::error({{"customOffer", "NOT_ENOUGH_COINS"}});

    json& cards = arrayAt(*record, "cards");
    const auto list = offer->find("offerList");
    if (list != offer->end() && list->is_array()) {
        for (const json& item : *list) {
            const std::string name = textField(item, "Item");
            const int level = std::clamp(intField(item, "level"), 1, kHighestLevel);
            for (json& card : cards) {
                // Only ever raises a level, so a card that has reached or passed the offered level
                // since the offer was made is left as it is. All entries of that name are raised.
                if (textField(card, "name") == name && intField(card, "level", 1) < level) card["level"] = level;
            }
        }
    }
    (*record)["coins"] = static_cast<int>(intField(*record, "coins") - cost);
    // Ends the offer, so a repeated request is answered with "NONE" instead of charging again. The
    // offer pointer is invalid from here on.
    record->erase("customOffer");
    return succeeded({{"Message", "The offer was added to your cards"}});
}

}  // namespace

void registerCustomOfferHandlers(LocalBackend& backend) {
    backend.registerEvent("CreateOffer", createOffer, Access::SignedIn);
    backend.registerEvent("addCustomOffersToPlayer", buyOffer, Access::SignedIn);
}

}  // namespace localbackend
