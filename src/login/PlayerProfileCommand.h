#pragma once
// Takes the first-time profile form's record. The backend has no event for it, so the command
// sends nothing and ends at once (rather than waiting for an answer that never comes).

#include "ioc/Command.h"
#include "login/LoginSignals.h"

namespace com::tarnwickgames::login {

class PlayerProfileCommand : public ioc::Command<PlayerProfileInfoRequestSignal> {
public:
    void inject(ioc::Injector&) override {}
    void execute(common::PlayerProfileInfo info) override;
};

}  // namespace com::tarnwickgames::login
