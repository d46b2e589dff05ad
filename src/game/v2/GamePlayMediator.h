#pragma once
// The live match's flow controller: hears the match pushes, keeps the match model, starts the match,
// decides who moves first, runs the turn pipeline, handles the results and the waiting timelines
// (through its view's watchdog), and clears the match state when the screen goes away.
//
// Pushes of another challenge are ignored: the result pushes always, script messages whenever they
// carry a "challengeId" (the embedded backend's do).

#include <memory>
#include <optional>
#include <string>

#include "async/AsyncSignals.h"
#include "backend/Client.h"
#include "backend/PushListeners.h"
#include "common/ApplicationHandler.h"
#include "engine/Routine.h"
#include "data/IPlayer.h"
#include "game/v2/GamePlaySignals.h"
#include "game/v2/GamePlayView.h"
#include "game/v2/IMatchInfo.h"
#include "game/v2/MatchSummaryData.h"
#include "game/v2/TurnPipeline.h"
#include "ioc/Mediator.h"
#include "main/MainSignals.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"
#include "matchmaking/IChallenge.h"

namespace com::tarnwickgames::game::v2 {

// A give-up brought no result push in time: the lead's shell takes the player home.
struct MatchAbandonedSignal : ioc::Signal<> {};

// Waits 2 s of game time, then deals the hand. Nothing in the match starts it: "StartMatch" deals at once.
engine::Routine dealHandLater(std::shared_ptr<InitHandCardsSignal> initHandCards);

class GamePlayMediator : public ioc::MediatorFor<GamePlayView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

    void OnChallengeTurnTakenMessage(const backend::PushMessage& push);
    void OnChallengeWonMessage(const backend::PushMessage& push);
    void OnChallengeLostMessage(const backend::PushMessage& push);
    void OnChallengeDrawnMessage(const backend::PushMessage& push);
    void OnScriptMessage(const backend::PushMessage& push);
    void onBackendAvailable(bool available);
    void onNextInningsStart();
    // Play again from the summary: the next match starts from a clean model and challenge.
    void onReplayClick();
    void onMissingTurnTakenResponse(const backend::Document& answer);
    // The controller has run (the first frame of the screen).
    void markInitialized() { m_initialized = true; }

    // The match-end data of a result push, with both sides' names and scores.
    MatchSummaryData matchEndData(const backend::PushMessage& push) const;

private:
    bool isThisChallenge(const backend::PushMessage& push) const;
    void dropTurnListeners();

    std::shared_ptr<backend::Client> client_;
    std::shared_ptr<GetReadyForGameSignal> getReadyForGameSignal;
    std::shared_ptr<DeployCurrentTurnSignal> deployCurrentTurnSignal;
    // Held but never dispatched: the turn pipeline applies records itself.
    std::shared_ptr<UpdateMatchDataSignal> updateMatchDataSignal;
    std::shared_ptr<UpdateMatchCardsSignal> updateMatchCardsSignal;
    std::shared_ptr<SetTurnSignal> setTurnSignal;  // held, never dispatched
    std::shared_ptr<InitHandCardsSignal> initHandCardsSignal;
    std::shared_ptr<matchmaking::IChallenge> challenge;
    std::shared_ptr<IMatchInfo> matchInfo;
    std::shared_ptr<data::IPlayer> player;                  // null without the root's player model
    std::shared_ptr<async::LoadSceneSignal> loadSceneSignal;  // held, never dispatched; null without a loader
    std::shared_ptr<InningsDoneSignal> inningsDoneSignal;     // held, never dispatched (the HUD raises it)
    std::shared_ptr<TurnCompleteSignal> turnCompleteSignal;
    std::shared_ptr<MatchCompletedSignal> matchCompletedSignal;
    std::shared_ptr<GetLostTurnDataRequestSignal> getLostTurnDataRequestSignal;
    std::shared_ptr<GetLostTurnDataResponseSignal> getLostTurnDataResponseSignal;
    std::shared_ptr<NextInningStartSignal> nextInningStartSignal;
    std::shared_ptr<GetOpponentEmojiSignal> getOpponentEmojiSignal;
    std::shared_ptr<main::FallBackReadyToDispatchSignal> fallBackReadyToDispatch;
    std::shared_ptr<MatchAbandonedSignal> matchAbandonedSignal;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uICanvasTypeSignal;
    std::shared_ptr<main::OnReplayGameSignal> onReplayGameSignal;  // null without the root's binding

    std::optional<TurnPipeline> pipeline_;
    backend::PushListeners::List::Membership turnPush_, drawnPush_, lostPush_, wonPush_, scriptPush_;
    ioc::ScopedListener network_, nextInnings_, lostTurn_, replay_;
    bool m_initialized = false;
};

}  // namespace com::tarnwickgames::game::v2
