#pragma once
// Raised when an answer without a published status comes (the emoji message, the match-status check).

#include "ioc/Signal.h"

namespace com::tarnwickgames::game {

struct ReadyForGameResponseSignal : ioc::Signal<> {};

}  // namespace com::tarnwickgames::game
