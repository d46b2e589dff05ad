/*
 * Builds a card's list of unlock prices from JSON, leaving each entry to UnlockRule::fromJson.
 */
#include "gamemodels/UnlockedCard.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::gamemodels {

using data::FieldReader;

std::optional<UnlockedCard> UnlockedCard::fromJson(const backend::JsonValue& j, std::string* error) {
    UnlockedCard card;
    FieldReader r(j);
    r.optionalList("levelsInfo", card.rules, UnlockRule::fromJson);
    // The card is a local, so a failed read never hands out a half-filled one.
    if (!r.ok()) return FieldReader::report("unlocked card", r.error(), error);
    return card;
}

}  // namespace com::tarnwickgames::gamemodels
