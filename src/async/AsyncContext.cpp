/*
 * Gives the loader view its mediator and ties each completion signal to a command. The mediator
 * dispatches LoadSceneDoneSignal and LoadSceneDoneCommand answers it.
 */
#include "async/AsyncContext.h"

#include "async/AsyncLoaderMediator.h"
#include "async/AsyncLoaderView.h"
#include "async/AsyncSignals.h"
#include "async/LoadSceneDoneCommand.h"
#include "async/UnloadSceneDoneCommand.h"

namespace com::tarnwickgames::async {

void AsyncContext::mapBindings() {
    mediationBinder().bind<AsyncLoaderView>().to<AsyncLoaderMediator>();

    ioc::Injector& in = injectionBinder();
    // Singletons, so that whoever dispatches and whoever listens share one instance.
    in.bind<LoadSceneSignal>().toSingleton().crossContext();
    in.bind<UnloadSceneDoneSignal>().toSingleton();
    in.bind<LoadSceneDoneSignal>().toSingleton();

    commandBinder().bind<UnloadSceneDoneSignal>().to<UnloadSceneDoneCommand>().pooled();
    commandBinder().bind<LoadSceneDoneSignal>().to<LoadSceneDoneCommand>().pooled();
}

}  // namespace com::tarnwickgames::async
