/*
 * Reads a custom offer out of a backend answer and works out the price to ask for from a coin
 * balance. Offer-level values are checked first, and a bad one rejects the whole offer; a bad item
 * costs only itself. Offer values are then copied into each item, so one item is enough to
 * describe the purchase.
 */
#include "customoffers/CustomOffers.h"

#include <charconv>
#include <cmath>

#include "log/Log.h"

namespace com::tarnwickgames::customoffers {

// The whole text must be a plain decimal: "12%" and "1e3" stop the parse early and give none, as
// does an empty text. "inf" does parse, hence the finite check. Floor rounds down, so "-3.2" gives
// -4.
std::optional<long long> wholePercent(const std::string& decimal) {
    double value = 0.;
    const char* end = decimal.data() + decimal.size();
    const auto [stop, problem] = std::from_chars(decimal.data(), end, value, std::chars_format::fixed);
    // Beyond any percentage a panel shows; also keeps the floor inside the integer range.
    if (decimal.empty() || problem != std::errc() || stop != end || !std::isfinite(value) || std::fabs(value) > 1e9) {
        return std::nullopt;
    }
    return static_cast<long long>(std::floor(value));
}

std::optional<std::vector<CustomOffers>> offerItems(const backend::Document& answer) {
    const auto offer = answer.getDocument("Offer");
    if (!offer) {
        logging::warn("custom offers: an answer without an offer");
        return std::nullopt;
    }
    const auto offerPrice = offer->getInt("offer_price");
    const auto basePrice = offer->getInt("base_price");
    const auto count = offer->getInt("numberOfItems");
    // A missing discount becomes an empty text, which wholePercent rejects below. The text itself
    // is stored unrounded.
    const std::string discount = offer->getString("discount_percent").value_or("");
    if (!offerPrice || !basePrice || !count || !wholePercent(discount)) {
        logging::warn("custom offers: an offer without its prices, count or discount is not shown");
        return std::nullopt;
    }
    const std::string currency = offer->getString("currency").value_or("");
    std::vector<CustomOffers> items;
    // A missing "offerList" gives an empty list, not nullopt, so callers must expect an offer with
    // no items.
    for (const backend::Document& item : offer->getDocumentList("offerList").value_or(std::vector<backend::Document>{})) {
        const auto itemBase = item.getInt("Base price");
        const auto itemPrice = item.getInt("Item price");
        const auto quantity = item.getInt("Item Quantity");
        if (!itemBase || !itemPrice || !quantity) {
            logging::warn("custom offers: an offer item without its prices or quantity is left out");
            continue;
        }
        // Arguments go by position, and neighbouring ones share a type, so a swapped pair would
        // still compile.
        items.emplace_back(*itemBase, item.getString("Description").value_or(""), item.getString("Currency").value_or(""),
                           *itemPrice, item.getString("Item Type").value_or(""), item.getString("Item").value_or(""),
                           item.getString("Item Sale Type").value_or(""), *quantity, *offerPrice, *basePrice, currency,
                           discount, *count);
    }
    return items;
}

// 5500 coins give 2750, then "2"; 1999 give 999, then "0". A known balance of 0 also gives "0",
// unlike an unknown one.
std::string offerPriceFor(std::optional<int> coins) {
    if (!coins) return "";
    return std::to_string(*coins / 2 / 1000);
}

}  // namespace com::tarnwickgames::customoffers
