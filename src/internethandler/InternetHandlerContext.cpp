/*
 * Wires the connectivity module: each of the two views gets its mediator, and the three signals
 * are bound as singletons, so that the code raising a signal and the code listening to it hold the
 * same instance.
 */
#include "internethandler/InternetHandlerContext.h"

#include "internethandler/InternetErrorPopupMediator.h"
#include "internethandler/InternetErrorPopupView.h"
#include "internethandler/InternetHandlerMediator.h"
#include "internethandler/InternetHandlerSignals.h"
#include "internethandler/InternetHandlerView.h"

namespace com::tarnwickgames::internethandler {

void InternetHandlerContext::mapBindings() {
    mediationBinder().bind<InternetHandlerView>().to<InternetHandlerMediator>();
    mediationBinder().bind<InternetErrorPopupView>().to<InternetErrorPopupMediator>();
    ioc::Injector& in = injectionBinder();
    in.bind<OnNetworkConnectedSignal>().toSingleton();
    in.bind<StartInternetCheckerSignal>().toSingleton();
    in.bind<ShowInternetErrorPopupSignal>().toSingleton();
}

}  // namespace com::tarnwickgames::internethandler
