#pragma once
// The deck text sent with "SetDeck": {"Batter": [batting card names], "Bowler": [bowling card names]}
// in deck order; cards of other types are left out.

#include <string>

#include "gamemodels/Card.h"

namespace com::tarnwickgames::matchmaking {

std::string deckText(const gamemodels::CardList& deck);

}  // namespace com::tarnwickgames::matchmaking
