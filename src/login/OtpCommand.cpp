/*
 * Fetches the authentication service on injection and passes each requested one-time password to
 * it, so inject must come before execute.
 */
#include "login/OtpCommand.h"

#include "ioc/Injector.h"

namespace com::tarnwickgames::login {

void OtpCommand::inject(ioc::Injector& in) { authenticationService = in.get<IAuthenticationService>(); }
void OtpCommand::execute(common::Otp otp) { authenticationService->Otp(otp); }

}  // namespace com::tarnwickgames::login
