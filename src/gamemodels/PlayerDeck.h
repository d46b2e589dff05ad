#pragma once
// A deck of the older player cache: a name, its cards in deck order and whether it is the active one.

#include <string>

#include "gamemodels/Card.h"

namespace com::tarnwickgames::gamemodels {

class PlayerDeck {
public:
    PlayerDeck() = default;
    // The deck keeps its own list (the cards themselves are shared).
    PlayerDeck(const CardList& cards, bool isActive, std::string deckName)
        : deckName(std::move(deckName)), deckCards(cards), isActive(isActive) {}

    // The deck's cards become `newDeck` and its active mark `isActive`.
    void UpdateDeck(const CardList& newDeck, bool isActive) {
        deckCards = newDeck;
        this->isActive = isActive;
    }

    const std::string& DeckName() const { return deckName; }
    const CardList& DeckCards() const { return deckCards; }
    bool IsActive() const { return isActive; }

private:
    std::string deckName;
    CardList deckCards;
    bool isActive = false;
};

}  // namespace com::tarnwickgames::gamemodels
