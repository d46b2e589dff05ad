#pragma once
// Signals of the match request, within the matchmaking context.

#include "backend/Document.h"
#include "ioc/Signal.h"
#include "matchmaking/MatchMakingRequestObject.h"

namespace com::tarnwickgames::matchmaking {

// Asks the backend for a match; bound to StartMatchMakingCommand.
struct StartMultiplayerMatchMakingRequestSignal : ioc::Signal<MatchMakingRequestObject> {};

// The script data of the match request's answer; "Response" = "success" when the backend took the
// request. A failed answer (other than an ended session) comes as an empty document, so the listener
// can offer a retry instead of waiting for an opponent who will never be sought.
struct StartMultiplayerMatchRespsoneSignal : ioc::Signal<backend::Document> {};

}  // namespace com::tarnwickgames::matchmaking
