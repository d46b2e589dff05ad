/*
 * Decodes the "HUD" list through PlayerHud::fromJson; one bad entry fails the whole record, while
 * an absent list leaves it empty.
 */
#include "data/HudData.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::data {

std::optional<HudData> HudData::fromJson(const backend::JsonValue& j, std::string* error) {
    HudData v;
    FieldReader r(j);
    r.optionalList("HUD", v.playerHud, PlayerHud::fromJson);
    if (!r.ok()) return FieldReader::report("HUD", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::data
