/*
 * Fills the header values from a JSON object through one chain of field reads.
 */
#include "game/v2/HudData.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::game::v2 {

std::optional<HudData> HudData::fromJson(const backend::JsonValue& j, std::string* error) {
    HudData v;
    data::FieldReader r(j);
    r.optional("honor", v.honor)
        .optional("playerCrickCoins", v.cricketCoins)
        .optional("xpRank", v.xpRank)
        .optional("playerLevel", v.playerLevel)
        .optional("gold", v.gold)
        .optional("xp", v.xp);
    // Checked once after the chain; on failure the partly filled value is discarded.
    if (!r.ok()) return data::FieldReader::report("header values", r.error(), error);
    return v;
}

}  // namespace com::tarnwickgames::game::v2
