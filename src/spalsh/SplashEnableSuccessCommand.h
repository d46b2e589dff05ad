#pragma once
// Kept for the module's command set; nothing binds it and it does nothing.

#include "ioc/Command.h"
#include "spalsh/EnableSplashSignal.h"

namespace com::tarnwickgames::spalsh {

class SplashEnableSuccessCommand : public ioc::Command<EnableSplashSignal> {
public:
    void execute(SplashType, bool) override {}
};

}  // namespace com::tarnwickgames::spalsh
