#pragma once
// Custom offers of the embedded backend: a bundle of card-level upgrades composed for the player,
// priced from the player's coins, kept until it is bought or replaced.
//
// "CreateOffer" ("offer_price": the price the client asks for, decimal text; when empty or not a
// number, the stored coins / 2 / 1000) composes an offer of the player's owned cards that can still
// rise, lowest level first, at most three, each raised by one level; it is stored in
// "players"/<id>/"customOffer" and answered as
//   {"Offer": {"player_id", "currency": "Coins", "offer_price", "base_price", "discount_percent" (text,
//    one decimal), "numberOfItems", "offerList": [{"Base price" (thousandths), "Description" (the level
//    name reached), "Currency", "Item price", "Item Type": "Card", "Item": the card, "Item Sale Type":
//    "Upgrade", "Item Quantity": 1}]}}.
// The offer price is at least 1 and at most the base price (the sum of the items' base prices).
// "addCustomOffersToPlayer" ("coins": the stored offer's price) buys the stored offer for
// offer price x 1000 coins: the cards rise to the offered levels and the offer is used up. Errors
// {"customOffer": "NONE" | "PRICE_MISMATCH" | "NOT_ENOUGH_COINS"}.

namespace localbackend {

class LocalBackend;

void registerCustomOfferHandlers(LocalBackend& backend);

}  // namespace localbackend
