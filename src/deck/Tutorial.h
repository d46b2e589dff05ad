#pragma once

namespace com::tarnwickgames::deck {

// The steps of the deck tutorial.
enum class Tutorial { DeckCardClick = 0, CardInfo = 1, CardSelect = 2, CardReplace = 3, UnlockCardClick = 4 };

}  // namespace com::tarnwickgames::deck
