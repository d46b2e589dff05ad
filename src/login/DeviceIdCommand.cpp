/*
 * Passes the signal's id straight to the authentication service, which reports no outcome back to
 * this command.
 */
#include "login/DeviceIdCommand.h"

#include "ioc/Injector.h"

namespace com::tarnwickgames::login {

void DeviceIdCommand::inject(ioc::Injector& in) { authenticationService = in.get<IAuthenticationService>(); }
void DeviceIdCommand::execute(std::string deviceId) { authenticationService->DeviceId(deviceId); }

}  // namespace com::tarnwickgames::login
