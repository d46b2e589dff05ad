/*
 * Wires the module so that the request signal runs the fetch command and the panel's mediator can
 * hear the result.
 */
#include "specialEvents/SpecialEventsContext.h"

#include "specialEvents/SpecialEventsCommand.h"
#include "specialEvents/SpecialEventsMediator.h"
#include "specialEvents/SpecialEventsService.h"
#include "specialEvents/SpecialEventsView.h"

namespace com::tarnwickgames::specialEvents {

void SpecialEventsContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    in.bind<GetSpecialEventsSignal>().toSingleton();
    // One instance for the context: the command must dispatch on the same signal the mediator
    // listens to, or the events would not arrive.
    in.bind<SpecialEventsDataSignal>().toSingleton();
    commandBinder().bind<GetSpecialEventsSignal>().to<SpecialEventsCommand>();
    mediationBinder().bind<SpecialEventsView>().to<SpecialEventsMediator>();
    in.bind<ISpecialEventsService>().to<SpecialEventsService>().toSingleton();
}

}  // namespace com::tarnwickgames::specialEvents
