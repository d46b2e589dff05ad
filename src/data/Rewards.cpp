/*
 * Maps a reward's wire names onto its fields in one reader chain.
 */
#include "data/Rewards.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::data {

std::optional<Rewards> Rewards::fromJson(const backend::JsonValue& j, std::string* error) {
    Rewards v;
    FieldReader r(j);
    // The wire spelling isClaimed fills isCliamed; the strings must match the JSON, not the
    // fields.
    r.optional("Value", v.value)
        .optional("Message", v.message)
        .optional("isClaimed", v.isCliamed)
        .optional("isAvailableToClaim", v.isAvailableToCliam)
        .optional("Type", v.type);
    if (!r.ok()) return FieldReader::report("rewards", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::data
