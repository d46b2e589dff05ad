#pragma once
// One item of a custom offer: a card-level upgrade, with the offer's own values repeated in every
// item; and the reading of a "CreateOffer" answer.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/Document.h"

namespace com::tarnwickgames::customoffers {

class CustomOffers {
public:
    CustomOffers() = default;
    CustomOffers(int itemBasePrice, std::string cardLevelName, std::string itemCurrency, int itemPrice,
                 std::string itemType, std::string itemName, std::string itemSaleType, int itemQuantity, int offerPrice,
                 int basePrice, std::string currency, std::string discountPercent, int itemsCount)
        : itemBasePrice(itemBasePrice), cardLevelName(std::move(cardLevelName)), itemCurrency(std::move(itemCurrency)),
          itemPrice(itemPrice), itemType(std::move(itemType)), itemName(std::move(itemName)),
          itemSaleType(std::move(itemSaleType)), itemQuantity(itemQuantity), offerPrice(offerPrice),
          basePrice(basePrice), currency(std::move(currency)), discountPercent(std::move(discountPercent)),
          itemsCount(itemsCount) {}

    int ItemBasePrice() const { return itemBasePrice; }
    const std::string& CardLevelName() const { return cardLevelName; }
    const std::string& ItemCurrency() const { return itemCurrency; }
    int ItemPrice() const { return itemPrice; }
    const std::string& ItemType() const { return itemType; }
    const std::string& ItemName() const { return itemName; }
    const std::string& ItemSaleType() const { return itemSaleType; }
    int ItemQuantity() const { return itemQuantity; }
    int OfferPrice() const { return offerPrice; }
    int BasPrice() const { return basePrice; }
    const std::string& Currency() const { return currency; }
    const std::string& DiscountPercent() const { return discountPercent; }
    int ItemsCount() const { return itemsCount; }
    // Copies all thirteen fields from `other`.
    void UpdateData(const CustomOffers& other) { *this = other; }

    bool operator==(const CustomOffers&) const = default;

private:
    int itemBasePrice = 0;         // "Base price", in thousandths
    std::string cardLevelName;     // "Description": the level the card is raised to
    std::string itemCurrency;      // "Currency"
    int itemPrice = 0;             // "Item price"
    std::string itemType;          // "Item Type"
    std::string itemName;          // "Item": the card
    std::string itemSaleType;      // "Item Sale Type"
    int itemQuantity = 0;          // "Item Quantity"
    int offerPrice = 0;            // "offer_price": also what the purchase sends
    int basePrice = 0;             // "base_price"
    std::string currency;          // "currency"
    std::string discountPercent;   // "discount_percent": a decimal number as text
    int itemsCount = 0;            // "numberOfItems"
};

// The items of the answer's "Offer". An offer without its integers or with a "discount_percent"
// that is no decimal number gives none (logged); an item without its integers is left out (logged).
std::optional<std::vector<CustomOffers>> offerItems(const backend::Document& answer);

// The whole part of a decimal text ("12.9" gives 12, "-0.5" gives -1); none when it is not one.
std::optional<long long> wholePercent(const std::string& decimal);

// The "offer_price" a coin balance asks for: coins / 2 / 1000, both divisions truncating toward
// zero, as decimal text; empty when the balance is unknown.
std::string offerPriceFor(std::optional<int> coins);

}  // namespace com::tarnwickgames::customoffers
