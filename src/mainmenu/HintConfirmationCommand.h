#pragma once
// Buys hints with coins: on a readable answer dispatches HintConfirmationResponseSignal; a failed
// answer (or one that could not be sent) tells the player and fails.

#include <memory>

#include "common/BackendCommand.h"
#include "mainmenu/IMainmenuService.h"
#include "mainmenu/MainMenuSignals.h"
#include "notification/SendFailureMessageSignal.h"

namespace com::tarnwickgames::mainmenu {

class HintConfirmationCommand : public common::BackendCommand<HintConfirmationRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<IMainmenuService> mainmenuService;
    std::shared_ptr<HintConfirmationResponseSignal> hintConfirmationResponseSignal;
    std::shared_ptr<notification::SendFailureMessageSignal> failureMessageSignal;
};

}  // namespace com::tarnwickgames::mainmenu
