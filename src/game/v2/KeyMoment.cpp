/*
 * Turns one JSON object into a KeyMoment through a single chain of named reads, handing back
 * either the filled record or what the reader's error report returns.
 */
#include "game/v2/KeyMoment.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::game::v2 {

std::optional<KeyMoment> KeyMoment::fromJson(const backend::JsonValue& j, std::string* error) {
    constexpr std::string_view cardType = "expected a card type";
    KeyMoment v;
    data::FieldReader r(j);
    r.optional("outcome", v.outcome)
        .optional("winnerCardName", v.winnerCardName)
        .optional("winnerCardLevel", v.winnerCardLevel)
        .optional("looserCardName", v.looserCardName)
        .optional("looserCardLevel", v.looserCardLevel)
        .optional("winnerCardType", v.winnerCardType, common::readCardType, cardType)
        .optional("looserCardType", v.looserCardType, common::readCardType, cardType);
    // Checked once after the whole chain, so a partly read record never reaches the caller.
    if (!r.ok()) return data::FieldReader::report("key moment", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::game::v2
