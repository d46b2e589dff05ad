#pragma once
// Sends a registration; on success saves the new account (newPlayer set), tells the registration
// form to close, and runs the start-up decision again, which signs it in.

#include <memory>

#include "common/BackendCommand.h"
#include "data/IPlayer.h"
#include "login/IAuthenticationService.h"
#include "login/LoginSignals.h"
#include "notification/SendFailureMessageSignal.h"

namespace com::tarnwickgames::login {

class RegisterCommand : public common::BackendCommand<RegisterRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(common::Register registerData) override;

    // The toast of a rejection that carried no message (or a request that could not be sent).
    static constexpr const char* fallbackFailure = "Registration failed. Please try again.";
    // The six-character attribution token of a first registration on the device.
    static constexpr const char* firstRegistrationToken = "r4n8wd";

private:
    std::shared_ptr<IAuthenticationService> authenticationService;
    std::shared_ptr<notification::SendFailureMessageSignal> sendFailureMessageSignal;
    std::shared_ptr<OnVerifyGuestUserSignal> onVerifyGuestUserSignal;
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<RegisterResponseSignal> registerResponseSignal;
};

}  // namespace com::tarnwickgames::login
