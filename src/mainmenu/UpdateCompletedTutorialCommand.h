/*
 * Declares the command run with the module name carried by OnUpdatePendingTutorialSignal; inject
 * has to fill its two pointers before execute uses them.
 */
#pragma once
// Reports a completed tutorial module; dispatches OnCompletedModuleTutorialResponseSignal(true) on success.

#include <memory>
#include <string>

#include "common/BackendCommand.h"
#include "mainmenu/IMainmenuService.h"
#include "mainmenu/MainMenuSignals.h"

namespace com::tarnwickgames::mainmenu {

class UpdateCompletedTutorialCommand : public common::BackendCommand<OnUpdatePendingTutorialSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string compltedTutorial) override;

private:
    // Used by execute without a null check, as is the signal below in the success callback.
    std::shared_ptr<IMainmenuService> mainmenuService;
    std::shared_ptr<OnCompletedModuleTutorialResponseSignal> onCompletedModuleTutorialResponseSignal;
};

}  // namespace com::tarnwickgames::mainmenu
