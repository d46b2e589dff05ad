#pragma once
// The role of a card in the older records and in requests: batting, bowling or both.

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

namespace com::tarnwickgames::common {

enum class CardType { BATTING = 0, BOWLING = 1, ALLROUNDER = 2 };

// Reads a card type given as its number (0 to 2) or its member name (letter case ignored); false otherwise.
bool readCardType(const backend::JsonValue& v, CardType& out);

}  // namespace com::tarnwickgames::common
