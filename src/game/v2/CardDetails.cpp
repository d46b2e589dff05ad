/*
 * Reads a reward card from JSON, with the type going through its own reader. A single bad member
 * discards the whole card, so no half-filled record gets out.
 */
#include "game/v2/CardDetails.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::game::v2 {

std::optional<CardDetails> CardDetails::fromJson(const backend::JsonValue& j, std::string* error) {
    CardDetails v;
    data::FieldReader r(j);
    r.optional("name", v.name)
        .optional("level", v.level)
        .optional("type", v.type, common::readCardType, "expected a card type")
        .optional("levelName", v.levelName);
    if (!r.ok()) return data::FieldReader::report("card details", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::game::v2
