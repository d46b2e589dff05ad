#pragma once
// The deck and card requests of the embedded backend: save a deck, card details, upgrade a card,
// unlock a card. Our rules: a deck holds 1 to 24 distinct owned cards; an upgrade costs the card's
// cost times its level in coins, up to level 5, once the card's own statistic (runs of a batting card,
// wickets of a bowling card) reaches 50 per level above the first; an unlock costs twice the card's
// cost. A refused request changes nothing stored.

namespace localbackend {

class LocalBackend;

// Registers "UpdateDeckData", "GetCardDetails", "UpdateCard" and "UnlockCard" (signed-in players).
void registerDeckHandlers(LocalBackend& backend);

}  // namespace localbackend
