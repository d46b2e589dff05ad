#pragma once
// Signals of the first-generation match screen (the older one beside the live screen in game/v2). The
// module context binds them; PlayRandomCardSignal and FinishMatchSignal are shared by the root, whose
// fallback command raises the first and holds the second, and FinishDataResponseSignal is rebound as a
// shared instance by every match context that starts.

#include <string>

#include "backend/Document.h"
#include "gamemodels/TurnData.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::game {

// The backend took the card play of this card.
struct CardPlayedResponseSignal : ioc::Signal<std::string> {};
// Ask for the latest turn record after the network came back.
struct ChallegeTurnFallBackSignal : ioc::Signal<> {};
// The "GetScoreCard" answer document of that request.
struct ChallegeTurnFallBackResponseSignal : ioc::Signal<backend::Document> {};
// Asks the backend for the match status; nothing raises it.
struct CheckMatchStatusSignal : ioc::Signal<> {};
// The "SetMatchFlag" answer document.
struct CheckReadyForGameResponseSignal : ioc::Signal<backend::Document> {};
// A "FinishMatch" answer that asks to be shown.
struct FinishDataResponseSignal : ioc::Signal<backend::Document> {};
// Held by the root fallback command; nothing raises or hears it.
struct FinishMatchSignal : ioc::Signal<std::string> {};
// Tell the backend the client is on the match screen ("SetMatchFlag").
struct GetReadyForGameSignal : ioc::Signal<> {};
// The player plays this card.
struct PlayCardSignal : ioc::Signal<std::string> {};
// Writes one applied turn into the older match record.
struct UpdateGameDataSignal : ioc::Signal<gamemodels::TurnData> {};
// Sends this emoji to the opponent.
struct GetEmojiSignal : ioc::Signal<std::string> {};
// The player picked this emoji in the chat picker.
struct SendEmojiSignal : ioc::Signal<std::string> {};
// The backend refused the play of this card; it goes back to the hand.
struct NotYourTurnSignal : ioc::Signal<std::string> {};
// The player's turn ran out: play a card for them.
struct PlayRandomCardSignal : ioc::Signal<> {};

}  // namespace com::tarnwickgames::game
