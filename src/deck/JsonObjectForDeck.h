#pragma once
// One deck as a name and its card names. The save request sends the deck map of UpdateDeckCommand
// instead; nothing builds this record.

#include <string>
#include <vector>

namespace com::tarnwickgames::deck {

struct JsonObjectForDeck {
    JsonObjectForDeck(std::string name, std::vector<std::string> names) : deckName(std::move(name)), cards(std::move(names)) {}

    std::string deckName;
    std::vector<std::string> cards;  // a copy of the list given
};

}  // namespace com::tarnwickgames::deck
