#pragma once
// Sends one profile update (no spinner); a readable answer goes out as (Message, Response) on
// UpdatePlayerProfileDataResponseSignal; a failed one checks for session expiry and fails.

#include <memory>

#include "common/BackendCommand.h"
#include "settings/IPlayerProfile.h"
#include "settings/SettingsSignals.h"

namespace com::tarnwickgames::settings::v2 {

class UpdateProfileCommand : public common::BackendCommand<GetUpdatePlayerProfileDataSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(UpdatePlayerProfile updatePlayerProfile) override;

private:
    std::shared_ptr<IPlayerProfile> playerProfileService;
    std::shared_ptr<UpdatePlayerProfileDataResponseSignal> updatePlayerProfileDataResponseSignal;
};

}  // namespace com::tarnwickgames::settings::v2
