#include "settings/LogoutCommand.h"

namespace com::tarnwickgames::settings::v2 {

void LogoutCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    playerProfileService = in.get<IPlayerProfile>();
}

void LogoutCommand::execute() {
    // The scene that owns this command unloads right after; a late answer finds it gone and is dropped.
    await(playerProfileService->GetLogOut(), {}, {}, {.checkSessionExpiry = false, .spinner = false});
}

}  // namespace com::tarnwickgames::settings::v2
