#include "customoffers/CustomOffersContext.h"

#include "customoffers/CustomOffersCommand.h"
#include "customoffers/CustomOffersMediator.h"
#include "customoffers/CustomOffersService.h"
#include "customoffers/CustomOffersSignals.h"
#include "customoffers/CustomOffersView.h"
#include "main/MainSignals.h"

namespace com::tarnwickgames::customoffers {

namespace {
template <class... Signals>
void rebindShared(ioc::Injector& in) {
    ((in.unbind<Signals>(), in.bind<Signals>().toSingleton().crossContext()), ...);
}
}  // namespace

void CustomOffersContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    // The root binds the list request to CustomOffersCommand on its own instance; replacing that
    // instance would cut the command off, so it is bound here only when the root has none.
    if (!in.has<main::GettingCustomOffersListSignal>()) {
        in.bind<main::GettingCustomOffersListSignal>().toSingleton().crossContext();
    }
    rebindShared<CustomOfferDataSignal, GetCustomOfferBuySignal, CustomOfferBuyResponseSignal, GetClaimCustomOfferSignal>(in);
    commandBinder().bind<GetCustomOfferBuySignal>().to<CustomOfferBuyCommand>();
    mediationBinder().bind<CustomOffersView>().to<CustomOffersMediator>();
    in.unbind<ICustomOffersService>();
    in.bind<ICustomOffersService>().to<CustomOffersService>().toSingleton().crossContext();
}

}  // namespace com::tarnwickgames::customoffers
