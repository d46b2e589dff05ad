/*
 * Wires the live match module together by tying views to mediators, signals to single shared
 * instances, and some of those signals to the commands that answer them. Dispatching a bound
 * signal is therefore enough to run its command, and the sender needs no link to it. Card
 * deployment and match end add their own bindings through helpers that receive this context.
 */
#include "game/v2/GamePlayContext.h"

#include "game/GamePlayService.h"
#include "game/v2/CardDeploymentBindings.h"
#include "game/v2/FallBackCommand.h"
#include "game/v2/GamePlayMediator.h"
#include "game/v2/GamePlaySignals.h"
#include "game/v2/GamePlayUIMediator.h"
#include "game/v2/GamePlayUIView.h"
#include "game/v2/GamePlayView.h"
#include "game/v2/GetLostTurnDataCommand.h"
#include "game/v2/MatchEndModule.h"
#include "game/v2/ReadyForGameCommand.h"
#include "game/v2/UpdateMatchCardsCommand.h"
#include "game/v2/UpdateMatchDataCommand.h"
#include "ioc/CommandBinder.h"
#include "ioc/MediationBinder.h"
#include "main/MainSignals.h"

namespace com::tarnwickgames::game::v2 {

void GamePlayContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    mediationBinder().bind<GamePlayView>().to<GamePlayMediator>();
    mediationBinder().bind<GamePlayUIView>().to<GamePlayUIMediator>();

    // Singletons, so the sender and the listeners of a signal get the same object. Separate
    // instances would never hear each other.
    in.bind<DeployCurrentTurnSignal>().toSingleton();
    in.bind<SetTurnSignal>().toSingleton();
    in.bind<UpdateMatchDataSignal>().toSingleton();
    in.bind<UpdateMatchCardsSignal>().toSingleton();
    in.bind<PlayRandomCardSignal>().toSingleton();
    in.bind<SendEmojiSignal>().toSingleton();
    in.bind<ChallengeCompletedSignal>().toSingleton();
    in.bind<InitHandCardsSignal>().toSingleton();
    in.bind<InningsDoneSignal>().toSingleton();
    in.bind<NextInningStartSignal>().toSingleton();
    in.bind<TurnCompleteSignal>().toSingleton();
    in.bind<MatchCompletedSignal>().toSingleton();
    in.bind<GetReadyForGameSignal>().toSingleton();
    in.bind<GetLostTurnDataRequestSignal>().toSingleton();
    in.bind<GetLostTurnDataResponseSignal>().toSingleton();
    in.bind<GetOpponentEmojiSignal>().toSingleton();
    in.bind<MatchAbandonedSignal>().toSingleton();
    // Bound here only if the injector has none yet. An existing binding is kept, so the command
    // mapped below answers the same signal that other holders dispatch.
    if (!in.has<main::FallBackReadyToDispatchSignal>()) in.bind<main::FallBackReadyToDispatchSignal>().toSingleton();

    commandBinder().bind<GetLostTurnDataRequestSignal>().to<GetLostTurnDataCommand>();
    commandBinder().bind<GetReadyForGameSignal>().to<ReadyForGameCommand>();
    commandBinder().bind<main::FallBackReadyToDispatchSignal>().to<FallBackCommand>();
    // Pooled commands are reused between dispatches, so they must not rely on fields left from an
    // earlier run.
    commandBinder().bind<UpdateMatchDataSignal>().to<UpdateMatchDataCommand>().pooled();
    commandBinder().bind<UpdateMatchCardsSignal>().to<UpdateMatchCardsCommand>().pooled();

    // One service instance is shared by everything that asks for the interface.
    in.bind<IGamePlayService>().to<GamePlayService>().toSingleton();
    mapCardDeploymentBindings(*this);
    mapMatchEndBindings(*this);
}

}  // namespace com::tarnwickgames::game::v2
