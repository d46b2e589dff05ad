/*
 * Fetches the profile service and the response signal from the injector, then hands the update to
 * the service and forwards the answer's texts through that signal.
 */
#include "settings/UpdateProfileCommand.h"

namespace com::tarnwickgames::settings::v2 {

void UpdateProfileCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    playerProfileService = in.get<IPlayerProfile>();
    updatePlayerProfileDataResponseSignal = in.get<UpdatePlayerProfileDataResponseSignal>();
}

void UpdateProfileCommand::execute(UpdatePlayerProfile updatePlayerProfile) {
    await(
        playerProfileService->UpdateProfileInfo(updatePlayerProfile),
        [this](const common::v2::ServiceResponse& response) {
            // A field the answer lacks goes out as an empty string, so listeners get both
            // arguments for every answer that reaches this callback.
            updatePlayerProfileDataResponseSignal->dispatch(response.responseData.getString("Message").value_or(""),
                                                            response.responseData.getString("Response").value_or(""));
        },
        {}, {.checkSessionExpiry = true, .spinner = false});
}

}  // namespace com::tarnwickgames::settings::v2
