#pragma once
// Signals of the live match screen, bound as singletons of its context.

#include <string>

#include "backend/Document.h"
#include "game/v2/ChallengeTurnTakenData.h"
#include "game/v2/MatchSummaryData.h"
#include "game/v2/TurnTakenShortInfo.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::game::v2 {

// The client tells the backend it is on the match screen ("SetMatchFlag").
struct GetReadyForGameSignal : ioc::Signal<> {};
// The HUD deals the hand and sets up the innings.
struct InitHandCardsSignal : ioc::Signal<> {};
// One reported card play.
struct DeployCurrentTurnSignal : ioc::Signal<TurnTakenShortInfo> {};
// A completed ball: the whole turn record.
struct TurnCompleteSignal : ioc::Signal<ChallengeTurnTakenData> {};
// The match result with its end data.
struct MatchCompletedSignal : ioc::Signal<MatchSummaryData> {};
// The HUD's innings break hands the finished innings to the scorecard.
struct InningsDoneSignal : ioc::Signal<int, MatchSummaryData> {};
// The scorecard's innings break is over.
struct NextInningStartSignal : ioc::Signal<> {};
// The opponent's emoji arrived.
struct GetOpponentEmojiSignal : ioc::Signal<std::string> {};
// Ask for the latest turn record after the connection came back.
struct GetLostTurnDataRequestSignal : ioc::Signal<> {};
// The catch-up answer document.
struct GetLostTurnDataResponseSignal : ioc::Signal<backend::Document> {};
// Whose turn it is (the HUD listens; nothing dispatches it).
struct SetTurnSignal : ioc::Signal<bool> {};
// Single steps of the turn pipeline, kept as commands; nothing dispatches them.
struct UpdateMatchDataSignal : ioc::Signal<ChallengeTurnTakenData> {};
struct UpdateMatchCardsSignal : ioc::Signal<ChallengeTurnTakenData> {};
// Declared by the match context for older callers; nothing dispatches or hears them.
struct PlayRandomCardSignal : ioc::Signal<> {};
struct SendEmojiSignal : ioc::Signal<std::string> {};
struct ChallengeCompletedSignal : ioc::Signal<std::string, bool, bool> {};

}  // namespace com::tarnwickgames::game::v2
