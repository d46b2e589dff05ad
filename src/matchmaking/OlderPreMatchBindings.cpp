/*
 * Registers the signals first and then ties five request signals to their commands, so that
 * raising such a signal in this context runs its command.
 */
#include "matchmaking/OlderPreMatchBindings.h"

#include "ioc/CommandBinder.h"
#include "ioc/Context.h"
#include "matchmaking/FinishMatchCommand.h"
#include "matchmaking/GetHandCardsCommand.h"
#include "matchmaking/GetJobCommand.h"
#include "matchmaking/MatchMakingSignals.h"
#include "matchmaking/OlderPreMatchSignals.h"
#include "matchmaking/SetDeckCommand.h"
#include "matchmaking/TriggerForOpponentOptionCommand.h"

namespace com::tarnwickgames::matchmaking {

void bindOlderPreMatchFlow(ioc::Context& context) {
    ioc::Injector& in = context.injectionBinder();
    // Sender and listener must share one signal object. With a new instance for each injection, a
    // dispatch would miss the listeners added to another one.
    in.bind<GetJobRequestSignal>().toSingleton();
    in.bind<SetDeckRequestSignal>().toSingleton();
    in.bind<TriggerOpponentOptionSignal>().toSingleton();
    in.bind<FallBackReadyToDispatchSignal>().toSingleton();
    // The context may already have bound these two; the test keeps that binding, so senders and
    // listeners set up elsewhere in the context stay on the same instance.
    if (!in.has<GetHandCardsRequestSignal>()) in.bind<GetHandCardsRequestSignal>().toSingleton();
    if (!in.has<GetHandCardsResponseSignal>()) in.bind<GetHandCardsResponseSignal>().toSingleton();
    // The job answer is a local signal here too, so GetJobCommand can always be built.
    in.bind<GetJobResponseSignal>().toSingleton();

    ioc::CommandBinder& commands = context.commandBinder();
    commands.bind<GetJobRequestSignal>().to<GetJobCommand>();
    commands.bind<GetHandCardsRequestSignal>().to<GetHandCardsCommand>();
    commands.bind<SetDeckRequestSignal>().to<SetDeckCommand>();
    commands.bind<TriggerOpponentOptionSignal>().to<TriggerForOpponentOptionCommand>();
    commands.bind<FallBackReadyToDispatchSignal>().to<FinishMatchCommand>();
}

}  // namespace com::tarnwickgames::matchmaking
