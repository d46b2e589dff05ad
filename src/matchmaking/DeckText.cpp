/*
 * Splits a deck into batting and bowling card names and returns them as JSON text, skipping null
 * cards.
 */
#include "matchmaking/DeckText.h"

#include <nlohmann/json.hpp>

namespace com::tarnwickgames::matchmaking {

std::string deckText(const gamemodels::CardList& deck) {
    // Explicit arrays make an empty deck give [] for both keys; a default json value would give
    // null.
    nlohmann::json batter = nlohmann::json::array();
    nlohmann::json bowler = nlohmann::json::array();
    for (const gamemodels::CardPtr& card : deck) {
        if (!card) continue;
        if (card->CardType == common::CardType::BATTING) batter.push_back(card->Name);
        if (card->CardType == common::CardType::BOWLING) bowler.push_back(card->Name);
    }
    return nlohmann::json{{"Batter", batter}, {"Bowler", bowler}}.dump();
}

}  // namespace com::tarnwickgames::matchmaking
