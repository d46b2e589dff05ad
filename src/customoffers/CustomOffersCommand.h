#pragma once
// Asks for the custom offers list. Bound in the root context; nothing dispatches its signal yet.

#include "ioc/Command.h"
#include "main/MainSignals.h"

namespace com::tarnwickgames::customoffers {

class CustomOffersCommand : public ioc::Command<main::GettingCustomOffersListSignal> {
public:
    void execute() override;
};

}  // namespace com::tarnwickgames::customoffers
