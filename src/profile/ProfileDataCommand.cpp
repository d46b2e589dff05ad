/*
 * Turns a player's name into a service request and the JSON answer into a profile, which it
 * dispatches to the listeners.
 */
#include "profile/ProfileDataCommand.h"

#include "log/Log.h"

namespace com::tarnwickgames::profile::v2 {

void ProfileDataCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    profileService = in.get<IProfileService>();
    profileResponseDataSignal = in.get<ProfileResponseDataSignal>();
}

void ProfileDataCommand::execute(std::string userName) {
    await(
        profileService->GetProfileData(userName),
        [this](const common::v2::ServiceResponse& response) {
            auto data = ProfileData::fromText(response.responseData.json());
            if (!data) return;
            profileResponseDataSignal->dispatch(data->profile);
        },
        [](const common::v2::ServiceResponse&) { logging::warn("player statistics: the request failed"); },
        {.checkSessionExpiry = false, .spinner = true});
}

}  // namespace com::tarnwickgames::profile::v2
