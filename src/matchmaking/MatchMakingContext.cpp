#include "matchmaking/MatchMakingContext.h"

#include "ioc/CommandBinder.h"
#include "matchmaking/MatchMakingService.h"
#include "matchmaking/MatchMakingSignals.h"
#include "matchmaking/StartMatchMakingCommand.h"

namespace com::tarnwickgames::matchmaking {

void MatchMakingContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    in.bind<StartMultiplayerMatchMakingRequestSignal>().toSingleton();
    in.bind<StartMultiplayerMatchRespsoneSignal>().toSingleton();
    in.bind<IMatchMakingService>().to<MatchMakingService>().toSingleton();

    commandBinder().bind<StartMultiplayerMatchMakingRequestSignal>().to<StartMatchMakingCommand>();
}

}  // namespace com::tarnwickgames::matchmaking
