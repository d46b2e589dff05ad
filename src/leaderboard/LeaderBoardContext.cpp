/*
 * Wires the leaderboard module. A request signal is bound to the command it starts, the command
 * calls the service, and the result returns on a response signal that the screen's side can listen
 * to. Singletons make this work, since sender and listener must hold the same signal object.
 */
#include "leaderboard/LeaderBoardContext.h"

#include "leaderboard/LeaderBoardCommands.h"
#include "leaderboard/LeaderBoardService.h"
#include "leaderboard/LeaderBoardSignals.h"
#include "leaderboard/LeaderboardsMediator.h"
#include "leaderboard/LeaderboardsView.h"

namespace com::tarnwickgames::leaderboard::v2 {

void LeaderBoardContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    in.bind<LeaderBoardListSignal>().toSingleton();
    in.bind<GetLogOutLeaderBoardSignal>().toSingleton();
    in.bind<GetLeaderBoardDataSignal>().toSingleton();
    in.bind<LeaderBoardDataSignal>().toSingleton();
    in.bind<LeaderBoardFriendRequestResponseSignal>().toSingleton();
    in.bind<LeaderBoardFriendRequestSignal>().toSingleton();
    in.bind<GetLeaderboardRequestSignal>().toSingleton();
    in.bind<GetLeaderboardResponseSignal>().toSingleton();
    in.bind<LeaderboardListResponseSignal>().toSingleton();
    in.bind<GetLeaderBoardListSignal>().toSingleton();
    // Of the ten signals above, these four start a command when dispatched; the others only carry
    // data to listeners.
    commandBinder().bind<GetLeaderboardRequestSignal>().to<GetLeaderboardCommand>();
    commandBinder().bind<GetLeaderBoardListSignal>().to<LeaderBoardListCommand>();
    commandBinder().bind<GetLeaderBoardDataSignal>().to<LeaderBoardDataCommand>();
    commandBinder().bind<LeaderBoardFriendRequestSignal>().to<LeaderBoardFriendRequestCommand>();
    mediationBinder().bind<LeaderBoardView>().to<LeaderBoardMediator>();
    mediationBinder().bind<LeaderboardsView>().to<LeaderboardsMediator>();
    // Commands ask for the interface and share this one instance.
    in.bind<ILeaderBoardService>().to<LeaderBoardService>().toSingleton();
}

}  // namespace com::tarnwickgames::leaderboard::v2
