#pragma once
// The player document ("playerInfo" of the player record) as the live model takes it in.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

#include "data/Card.h"
#include "data/PlayerDeck.h"
#include "data/PlayerMetaData.h"

namespace com::tarnwickgames::data {

struct PlayerObject {
    std::vector<Card> activeCards;             // "cards": the cards the player owns
    std::vector<PlayerDeck> decks;             // "decks"
    std::vector<std::string> lockedCards;      // "lockedCards": card names
    std::vector<Card> allCards;                // "allCards": every card of the game
    std::vector<std::string> availableEmojis;  // "chatMessages"
    std::vector<std::string> proTipsList;      // "proTipList"
    PlayerMetaData meta;                       // the metadata read from the same document

    // Reads the lists and, in a second pass over the same document, the metadata. Absent or null lists are
    // empty; a list of another type, or any entry that does not decode, fails the whole document.
    // On failure returns nothing and writes the failing member to `error`, or logs it when `error` is null.
    static std::optional<PlayerObject> fromJson(const backend::JsonValue& playerInfo, std::string* error = nullptr);
};

}  // namespace com::tarnwickgames::data
