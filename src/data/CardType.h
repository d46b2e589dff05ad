#pragma once
// The role of a card in the live player model.

#include <nlohmann/json.hpp>

#include "backend/JsonValue.h"

namespace com::tarnwickgames::data {

enum class CardType { Batting = 0, Bowling = 1 };

// Reads a card type given as its number (0, 1) or its member name (letter case ignored); false otherwise.
bool readCardType(const backend::JsonValue& v, CardType& out);

}  // namespace com::tarnwickgames::data
