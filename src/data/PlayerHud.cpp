/*
 * Fills a default record from JSON and returns it only if the reader is still ok after the last
 * member.
 */
#include "data/PlayerHud.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::data {

std::optional<PlayerHud> PlayerHud::fromJson(const backend::JsonValue& j, std::string* error) {
    PlayerHud v;
    FieldReader r(j);
    r.optional("XP", v.xp).optional("honor", v.honor).optional("gold", v.coins);
    if (!r.ok()) return FieldReader::report("HUD entry", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::data
