#include "spalsh/SplashContext.h"

#include "login/LoginSignals.h"
#include "spalsh/SplashMediator.h"
#include "spalsh/SplashView.h"

namespace com::tarnwickgames::spalsh {

void SplashContext::mapBindings() {
    mediationBinder().bind<SplashView>().to<SplashMediator>();
    // A local instance shadows the login context's shared one for this module only; removing
    // the key first would take the shared binding away from every other module.
    injectionBinder().bind<login::OnEnableLoginPanelSignal>().toSingleton();
}

}  // namespace com::tarnwickgames::spalsh
