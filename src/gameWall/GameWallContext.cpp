/*
 * Wires the game wall together: a request signal runs its command, the command calls the service,
 * and the answer returns on a response signal to the screen's mediator.
 */
#include "gameWall/GameWallContext.h"

#include "gameWall/GameWallCommands.h"
#include "gameWall/GameWallMediator.h"
#include "gameWall/GameWallService.h"
#include "gameWall/GameWallSignals.h"
#include "gameWall/GameWallView.h"

namespace com::tarnwickgames::gameWall {

void GameWallContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    // The signals are singletons so that the command dispatching a response and the mediator
    // listening for it share one object.
    in.bind<GetGameWallSignal>().toSingleton();
    in.bind<GetGameWallListResponseSignal>().toSingleton();
    in.bind<GetGameWallChallengeRequestSignal>().toSingleton();
    in.bind<GetGameWallChallengeResponseSignal>().toSingleton();
    in.bind<GetGameWallFriendRequestSignal>().toSingleton();
    in.bind<GetGameWallFriendResponseSignal>().toSingleton();

    commandBinder().bind<GetGameWallSignal>().to<GameWallCommand>();
    commandBinder().bind<GetGameWallChallengeRequestSignal>().to<GameWallChallengeFriendCommand>();
    commandBinder().bind<GetGameWallFriendRequestSignal>().to<GameWallFriendRequestCommand>();

    mediationBinder().bind<GameWallView>().to<GameWallMediator>();

    in.bind<IGameWallService>().to<GameWallService>().toSingleton();
}

}  // namespace com::tarnwickgames::gameWall
