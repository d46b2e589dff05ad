/*
 * Reads a reward through one chain of optional members, so a missing member keeps its empty
 * default, and failure is checked once, after the whole chain.
 */
#include "game/v2/Reward.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::game::v2 {

std::optional<Reward> Reward::fromJson(const backend::JsonValue& j, std::string* error) {
    Reward v;
    data::FieldReader r(j);
    r.optional("COINS", v.coins)
        .optional("HINTS", v.hints)
        .optional("CARDS", v.cards)
        .optionalList("CARD_DETAILS", v.cardDetails, CardDetails::fromJson);
    if (!r.ok()) return data::FieldReader::report("reward", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::game::v2
