#pragma once
// Signals of card deployment on the live match board.

#include <string>

#include "ioc/Signal.h"

namespace com::tarnwickgames::game::v2 {

// The drop slot took a hand card: send "PlayCard" for the card of that name.
struct DeployCardSignal : ioc::Signal<std::string> {};
// Bound for the opponent's card; nothing dispatches or hears it.
struct DeployOpponentCardSignal : ioc::Signal<std::string> {};
// "PlayCard" for the card of that name failed or could not be sent: no turn record will come, so
// the HUD reopens the drop slot and the hand for the same turn.
struct DeployCardFailedSignal : ioc::Signal<std::string> {};

}  // namespace com::tarnwickgames::game::v2
