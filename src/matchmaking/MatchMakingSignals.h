#pragma once
// Signals of the matchmaking module, one instance each within the matchmaking context.

#include <optional>
#include <string>

#include "backend/Document.h"
#include "backend/PushMessage.h"
#include "ioc/Signal.h"
#include "matchmaking/MatchMakingRequestObject.h"

namespace com::tarnwickgames::matchmaking {

// Asks the backend for a match; bound to StartMatchMakingCommand.
struct StartMultiplayerMatchMakingRequestSignal : ioc::Signal<MatchMakingRequestObject> {};

// The script data of the match request's answer; "Response" = "success" when the backend took the
// request. A failed answer (other than an ended session) comes as an empty document, so the listener
// can offer a retry instead of waiting for an opponent who will never be sought.
struct StartMultiplayerMatchRespsoneSignal : ioc::Signal<backend::Document> {};

// Shows (true) or hides the looking-for-opponent view.
struct EnableLookingForViewSignal : ioc::Signal<bool> {};
// Opens (true, with its countdown) or hides the toss view.
struct EnableTossSelectionViewSignal : ioc::Signal<bool> {};
// Shows or hides the batting-or-bowling view; nothing in the flow raises it.
struct EnableBatBowlSelectionViewSignal : ioc::Signal<bool> {};
// An older way to show the toss view; declared for the older screens, neither bound nor raised.
struct EnableTossViewSignal : ioc::Signal<bool> {};
// An older notice that matchmaking was triggered, with the answer document; neither bound nor raised.
struct TriggeredMatchMakingSignal : ioc::Signal<backend::Document> {};

// The player's toss call, "heads" or "tails"; bound to TossSelectionCommand.
struct TossSelectionSignal : ioc::Signal<std::string> {};
// The toss answer: winner's player id (empty on failure), toss option (true: tails), message.
struct TossSelectionResponseSignal : ioc::Signal<std::string, std::optional<bool>, std::string> {};

// The batting-or-bowling choice, "batting" or "bowling"; bound to JobSelectionCommand.
struct JobSelectionSignal : ioc::Signal<std::string> {};
// The choice's answer: the bowler's player id (empty on failure), the job sent, the winner's job text.
struct JobSelectionResponseSignal : ioc::Signal<std::string, std::string, std::string> {};

// The job push's data; bound to SetMatchDataCommand, which builds the match model from it.
struct SetMatchDataRequestSignal : ioc::Signal<backend::Document> {};
// The match model is built: the panels close and the game scene loads.
struct GetHandCardsResponseSignal : ioc::Signal<> {};
// Kept for the older pre-match flow; nothing in the live flow raises it.
struct GetHandCardsRequestSignal : ioc::Signal<> {};

// The matchmaking mediator was removed (true): the other mediators leave their push lists.
struct LogoutSeccessSignal : ioc::Signal<bool> {};

// A challenge-started push that belongs to the pending request, after the challenge id was stored.
// Only the matchmaking mediator hears the push list itself, so a late push is ignored in one place.
struct ChallengeStartedSignal : ioc::Signal<backend::PushMessage> {};
// Matchmaking cannot go on (no opponent, a refused request, a job push without the first hand):
// the match-not-found panel offers retry and home.
struct ShowMatchNotFoundSignal : ioc::Signal<> {};

}  // namespace com::tarnwickgames::matchmaking
