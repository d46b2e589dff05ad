#include "uirootmanager/UIRootManagerContext.h"

#include "uirootmanager/CanvasUI.h"
#include "uirootmanager/UIRootManagerMediator.h"
#include "uirootmanager/UIRootManagerView.h"

namespace com::tarnwickgames::uirootmanager {

void UIRootManagerContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    // Replaces any earlier binding so that every module hears the UI root's instance.
    in.unbind<ShowUICanvasSignal>();
    in.bind<ShowUICanvasSignal>().toSingleton().crossContext();
    mediationBinder().bind<UIRootManagerView>().to<UIRootManagerMediator>();
}

}  // namespace com::tarnwickgames::uirootmanager
