/*
 * Decodes the player document in two passes, first its lists and then its metadata, and returns a
 * result only when both succeed.
 */
#include "data/PlayerObject.h"

#include "data/FieldReader.h"

namespace com::tarnwickgames::data {

std::optional<PlayerObject> PlayerObject::fromJson(const backend::JsonValue& playerInfo, std::string* error) {
    PlayerObject p;
    FieldReader r(playerInfo);
    r.optionalList("cards", p.activeCards, Card::read)
        .optionalList("decks", p.decks, PlayerDeck::fromJson)
        .optional("lockedCards", p.lockedCards)
        .optionalList("allCards", p.allCards, Card::read)
        .optional("chatMessages", p.availableEmojis)
        .optional("proTipList", p.proTipsList);
    if (!r.ok()) return FieldReader::report("playerInfo", r.error(), error);

    // Giving the metadata reader a local string keeps it from logging by itself, so its failure is
    // reported once, through the caller's error.
    std::string why;
    auto meta = PlayerMetaData::fromJson(playerInfo, &why);
    if (!meta) return FieldReader::report("playerInfo", why, error);
    p.meta = std::move(*meta);
    return p;
}

}  // namespace com::tarnwickgames::data
