/*
 * Wires the module together: a request signal starts a command, a view gets its mediator, and the
 * service is offered to other contexts as well. The signals are singletons so that whoever
 * dispatches one and whoever listens hold the same object.
 */
#include "mainmenu/MainMenuConext.h"

#include "mainmenu/HintConfirmationCommand.h"
#include "mainmenu/MainMenuMediator.h"
#include "mainmenu/MainMenuSignals.h"
#include "mainmenu/MainMenuView.h"
#include "mainmenu/MainMenuservice.h"
#include "mainmenu/ScreenPlaceholderMediator.h"
#include "mainmenu/UpdateCompletedTutorialCommand.h"

namespace com::tarnwickgames::mainmenu {

void MainMenuConext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    in.bind<ApplicableAchievementSiganl>().toSingleton();
    in.bind<HintConfirmationRequestSignal>().toSingleton();
    in.bind<HintConfirmationResponseSignal>().toSingleton();
    in.bind<OnUpdatePendingTutorialSignal>().toSingleton();
    in.bind<OnCompletedModuleTutorialResponseSignal>().toSingleton();

    // Only the two request signals start commands. Their response signals have none, because
    // MainMenuMediator listens to them directly.
    commandBinder().bind<HintConfirmationRequestSignal>().to<HintConfirmationCommand>();
    commandBinder().bind<OnUpdatePendingTutorialSignal>().to<UpdateCompletedTutorialCommand>();

    mediationBinder().bind<MainMenuView>().to<MainMenuMediator>();
    mediationBinder().bind<ScreenPlaceholderView>().to<ScreenPlaceholderMediator>();

    // The scene loads again during a run (long pause, sign-out): one shared service at a time.
    in.unbind<IMainmenuService>();
    // Bound across contexts, so it outlives this one unless removed; hence the unbind comes first.
    in.bind<IMainmenuService>().to<MainMenuservice>().toSingleton().crossContext();
}

}  // namespace com::tarnwickgames::mainmenu
