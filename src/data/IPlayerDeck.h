#pragma once
// A deck of the live player model: a name and the names of its cards.

#include <string>
#include <vector>

namespace com::tarnwickgames::data {

class IPlayerDeck {
public:
    virtual ~IPlayerDeck() = default;

    virtual const std::string& deckName() const = 0;
    virtual bool active() const = 0;
    // The deck's card names in deck order.
    virtual const std::vector<std::string>& GetDeck() const = 0;
    // Not supported: decks change only with a new player record. Logs an error and changes nothing.
    virtual void UpdateDeck() = 0;
};

}  // namespace com::tarnwickgames::data
