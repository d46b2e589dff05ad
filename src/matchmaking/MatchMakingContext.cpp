/*
 * Declares how the matchmaking module is put together: which signals it shares, which command
 * answers which signal, and which mediator serves which view. A view or command raises a request
 * signal, the bound command calls the service, and the answer travels back through a response
 * signal to the mediators listening for it.
 */
#include "matchmaking/MatchMakingContext.h"

#include "ioc/CommandBinder.h"
#include "ioc/MediationBinder.h"
#include "matchmaking/BatBowlSelectionMediator.h"
#include "matchmaking/JobSelectionCommand.h"
#include "matchmaking/LookingForOpponentMediator.h"
#include "matchmaking/MatchMakingMediator.h"
#include "matchmaking/MatchMakingRandom.h"
#include "matchmaking/MatchMakingService.h"
#include "matchmaking/MatchMakingSession.h"
#include "matchmaking/MatchMakingSignals.h"
#include "matchmaking/OlderPreMatchBindings.h"
#include "matchmaking/SetMatchDataCommand.h"
#include "matchmaking/StartMatchMakingCommand.h"
#include "matchmaking/TossSelectionCommand.h"
#include "matchmaking/TossSelectionMediator.h"

namespace com::tarnwickgames::matchmaking {

void MatchMakingContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    // Signals are singletons because sender and listener each ask the injector for them; with
    // separate instances a dispatch would reach nobody.
    in.bind<StartMultiplayerMatchMakingRequestSignal>().toSingleton();
    in.bind<StartMultiplayerMatchRespsoneSignal>().toSingleton();
    in.bind<EnableLookingForViewSignal>().toSingleton();
    in.bind<EnableTossSelectionViewSignal>().toSingleton();
    in.bind<EnableBatBowlSelectionViewSignal>().toSingleton();
    in.bind<TossSelectionSignal>().toSingleton();
    in.bind<TossSelectionResponseSignal>().toSingleton();
    in.bind<JobSelectionSignal>().toSingleton();
    in.bind<JobSelectionResponseSignal>().toSingleton();
    in.bind<SetMatchDataRequestSignal>().toSingleton();
    in.bind<GetHandCardsResponseSignal>().toSingleton();
    in.bind<GetHandCardsRequestSignal>().toSingleton();
    in.bind<LogoutSeccessSignal>().toSingleton();
    in.bind<ChallengeStartedSignal>().toSingleton();
    in.bind<ShowMatchNotFoundSignal>().toSingleton();
    // One session for the module, so the pending request that MatchMakingMediator records is the
    // same one its panel sees.
    in.bind<MatchMakingSession>().toSingleton();
    in.bind<MatchMakingRandom>().toSingleton();
    in.bind<IMatchMakingService>().to<MatchMakingService>().toSingleton();

    // From here on, dispatching one of these four signals runs its command, for example
    // JobSelectionSignal runs JobSelectionCommand::execute with the job.
    commandBinder().bind<StartMultiplayerMatchMakingRequestSignal>().to<StartMatchMakingCommand>();
    commandBinder().bind<TossSelectionSignal>().to<TossSelectionCommand>();
    commandBinder().bind<JobSelectionSignal>().to<JobSelectionCommand>();
    commandBinder().bind<SetMatchDataRequestSignal>().to<SetMatchDataCommand>();

    // Each view type gets its own mediator, which is why the views themselves need no injector.
    mediationBinder().bind<MatchMakingView>().to<MatchMakingMediator>();
    mediationBinder().bind<LookingForOpponentView>().to<LookingForOpponentMediator>();
    mediationBinder().bind<TossSelectionView>().to<TossSelectionMediator>();
    mediationBinder().bind<BatBowlSelectionView>().to<BatBowlSelectionMediator>();

    // The older, client-driven pre-match requests: bound, raised by nothing in the live flow.
    bindOlderPreMatchFlow(*this);
}

}  // namespace com::tarnwickgames::matchmaking
