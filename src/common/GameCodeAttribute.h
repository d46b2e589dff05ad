#pragma once
// Every custom event carries the game code under an attribute name fixed per event key.

#include <optional>
#include <string_view>

#include "backend/Request.h"

namespace com::tarnwickgames::common {

// The attribute name that carries the game code for `eventKey`: "gamecode", "gameName" or
// "gameCode"; none for the events that carry no game code.
std::optional<std::string_view> gameCodeAttribute(std::string_view eventKey);

// Readies a request for sending: custom and challenge events get the game code after their own
// attributes, and every request but the push registration is made durable.
void prepareRequest(backend::Request& request);

}  // namespace com::tarnwickgames::common
