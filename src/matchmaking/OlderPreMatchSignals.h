#pragma once
// Signals of the older, client-driven pre-match flow (ask for the job, send the deck, fetch the hand),
// one instance each within the matchmaking context. The live flow raises none of them.

#include <string>

#include "ioc/Signal.h"

namespace com::tarnwickgames::matchmaking {

// Asks for this player's job; bound to GetJobCommand.
struct GetJobRequestSignal : ioc::Signal<> {};
// The job the backend gave, "Batter" or "Bowler".
struct GetJobResponseSignal : ioc::Signal<std::string> {};
// Sends the active deck; bound to SetDeckCommand.
struct SetDeckRequestSignal : ioc::Signal<> {};
// Asks the backend to make the opponent's toss call; bound to TriggerForOpponentOptionCommand.
struct TriggerOpponentOptionSignal : ioc::Signal<> {};
// The module's own fall-back request; bound to FinishMatchCommand, which ends the challenge.
struct FallBackReadyToDispatchSignal : ioc::Signal<std::string> {};

}  // namespace com::tarnwickgames::matchmaking
