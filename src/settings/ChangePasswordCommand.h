#pragma once
// Sends one password change (no spinner). An answer whose "Response" is exactly "SUCCESS" first
// re-seals the credentials file with the new password that was sent, then every readable answer goes
// out as (Response, Message) on ChangePasswordResponseSignal; a failed one checks for session expiry
// and fails.

#include <memory>

#include "common/BackendCommand.h"
#include "settings/IPlayerProfile.h"
#include "settings/SettingsSignals.h"

namespace com::tarnwickgames::settings::v2 {

class ChangePasswordCommand : public common::BackendCommand<ChangePassWordRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(ChangePasswordData changePasswordData) override;

private:
    std::shared_ptr<IPlayerProfile> playerProfileService;
    std::shared_ptr<ChangePasswordResponseSignal> changePasswordResponseSignal;
};

// The remembered credentials take `newPassword`, when there are any; false when there are none or
// they cannot be written.
bool rememberNewPassword(const std::string& newPassword);

}  // namespace com::tarnwickgames::settings::v2
