/*
 * Wires the tournament module by registering its types with the injector and with the command and
 * mediation binders. A request signal starts the command bound to it, the command works through
 * the service interface, and its answer goes out on another signal. Both ends must therefore be
 * given the same signal object, which the singleton bindings provide.
 */
#include "tournaments/TournamentContext.h"

#include "tournaments/CreateTournamentView.h"
#include "tournaments/TournamentCommands.h"
#include "tournaments/TournamentMediator.h"
#include "tournaments/TournamentService.h"
#include "tournaments/TournamentSignals.h"
#include "tournaments/TournamentView.h"

namespace com::tarnwickgames::tournaments::v2 {

void TournamentContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    // A signal bound without toSingleton could reach sender and listener as two objects, and a
    // dispatch on one would not be heard on the other.
    in.bind<GetTournamentSignal>().toSingleton();
    in.bind<TournamentDataSignal>().toSingleton();
    in.bind<TournamentJoinRequestSignal>().toSingleton();
    in.bind<TournamentJoinResponseDataSignal>().toSingleton();
    in.bind<PlayTournamentSignal>().toSingleton();
    in.bind<GetTournamentRewardSignal>().toSingleton();
    in.bind<TournamentRewardResponseSignal>().toSingleton();
    in.bind<GetTournamentLeaderBoardListSignal>().toSingleton();
    in.bind<TournamentLeaderBoardDataResponseSignal>().toSingleton();
    in.bind<GetRemoveConfirmationSignal>().toSingleton();
    in.bind<GetRemoveConfirmationResponseSignal>().toSingleton();
    in.bind<GetCreateTournamentSignal>().toSingleton();
    in.bind<CreateTournamentRewardResponseSignal>().toSingleton();
    in.bind<CreateTournamentSiganl>().toSingleton();
    in.bind<CreateTournamentDataResponseSignal>().toSingleton();
    in.bind<CreateTournamentRefusedSignal>().toSingleton();
    // Seven of the sixteen signals start a command; the other nine, such as TournamentDataSignal,
    // have no command bound here.
    commandBinder().bind<GetTournamentSignal>().to<GetTournamentsInfoCommand>();
    commandBinder().bind<TournamentJoinRequestSignal>().to<JoinTournamentCommand>();
    commandBinder().bind<GetTournamentRewardSignal>().to<TournamentRewardCommand>();
    commandBinder().bind<GetTournamentLeaderBoardListSignal>().to<TournamentLeaderBoardDataCommand>();
    commandBinder().bind<GetRemoveConfirmationSignal>().to<TournamentRemovePlayerCommand>();
    commandBinder().bind<GetCreateTournamentSignal>().to<CreateTournamentRewardDataCommand>();
    commandBinder().bind<CreateTournamentSiganl>().to<CreateTournamentCommand>();
    mediationBinder().bind<TournamentView>().to<TournamentMediator>();
    mediationBinder().bind<CreateTournamentView>().to<CreateTournamentMediator>();
    // Consumers ask for ITournamentService, so another implementation can be put in by changing
    // this binding alone.
    in.bind<ITournamentService>().to<TournamentService>().toSingleton();
}

}  // namespace com::tarnwickgames::tournaments::v2
