/*
 * Builds a deck record from JSON through a chained field reader, checking the reader once after
 * the chain.
 */
#include "data/PlayerDeck.h"

#include "data/FieldReader.h"
#include "log/Log.h"

namespace com::tarnwickgames::data {

PlayerDeck::PlayerDeck(std::string deckName, std::vector<std::string> cards, bool active)
    : deckName_(std::move(deckName)), cards_(std::move(cards)), active_(active) {}

std::optional<PlayerDeck> PlayerDeck::fromJson(const backend::JsonValue& j, std::string* error) {
    PlayerDeck d;
    FieldReader r(j);
    r.required("name", d.deckName_).optional("cards", d.cards_).optional("active", d.active_);
    if (!r.ok()) return FieldReader::report("deck", r.error(), error);
    return d;
}

// Satisfies the interface but changes no state: the call only logs, and GetDeck keeps returning
// the same list.
void PlayerDeck::UpdateDeck() {
    logging::error("PlayerDeck::UpdateDeck is not supported; deck '" + deckName_ + "' is unchanged");
}

}  // namespace com::tarnwickgames::data
