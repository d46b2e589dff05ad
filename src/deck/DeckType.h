#pragma once

namespace com::tarnwickgames::deck {

// Which lists of a deck a show or hide step acts on.
enum class DeckType { BAT_TOGGLE = 0, BOWL_TOGGLE = 1, All = 2 };

}  // namespace com::tarnwickgames::deck
