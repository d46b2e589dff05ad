/*
 * Sends the finished module's name through the menu service and turns the answer into a signal or
 * a log line.
 */
#include "mainmenu/UpdateCompletedTutorialCommand.h"

#include "log/Log.h"

namespace com::tarnwickgames::mainmenu {

void UpdateCompletedTutorialCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    mainmenuService = in.get<IMainmenuService>();
    onCompletedModuleTutorialResponseSignal = in.get<OnCompletedModuleTutorialResponseSignal>();
}

void UpdateCompletedTutorialCommand::execute(std::string compltedTutorial) {
    // Listeners of the response signal hear about success only; a failure ends in the warning. The
    // name is captured by value because the answer can come after execute has returned.
    await(
        mainmenuService->UpdatependingTutorial(compltedTutorial),
        [this](const common::v2::ServiceResponse&) { onCompletedModuleTutorialResponseSignal->dispatch(true); },
        [compltedTutorial](const common::v2::ServiceResponse&) {
            logging::warn("the completed tutorial module " + compltedTutorial + " was not recorded");
        },
        {.checkSessionExpiry = false, .spinner = false});
}

}  // namespace com::tarnwickgames::mainmenu
