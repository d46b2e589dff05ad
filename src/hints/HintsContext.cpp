/*
 * Wires the module together: request signals start commands, commands answer through response
 * signals, and the mediator listens on behalf of the view. The signals are singletons so that the
 * sender and the listener meet on the same object.
 */
#include "hints/HintsContext.h"

#include "hints/HintsCommands.h"
#include "hints/HintsMediator.h"
#include "hints/HintsService.h"
#include "hints/HintsView.h"

namespace com::tarnwickgames::hints::v2 {

void HintsContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    in.bind<GetHintsSignal>().toSingleton();
    in.bind<BuyHintsPackSignal>().toSingleton();
    in.bind<GetsHintsDataResponseSiganal>().toSingleton();
    in.bind<GetBuyHintPackResponseSignal>().toSingleton();
    in.bind<GetValidationPlayerSignal>().toSingleton();
    commandBinder().bind<GetHintsSignal>().to<GetHintsCommand>();
    commandBinder().bind<BuyHintsPackSignal>().to<BuyHintsCommand>();
    mediationBinder().bind<HintsView>().to<HintsMediator>();
    // The service is bound across contexts, so a binding may already exist when this context is
    // built again; it is dropped before the new one is made.
    in.unbind<IHintsService>();
    in.bind<IHintsService>().to<HintsService>().toSingleton().crossContext();
}

}  // namespace com::tarnwickgames::hints::v2
