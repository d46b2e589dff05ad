#include "settings/ChangePasswordCommand.h"

#include "Utitlity/SaveSystem.h"
#include "log/Log.h"

namespace com::tarnwickgames::settings::v2 {

bool rememberNewPassword(const std::string& newPassword) {
    auto record = Utitlity::SaveSystem::LoadPlayer();
    if (!record) {
        logging::warn("password change: no remembered credentials to update");
        return false;
    }
    record->password = newPassword;
    return Utitlity::SaveSystem::SavePlayer(*record);
}

void ChangePasswordCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    playerProfileService = in.get<IPlayerProfile>();
    changePasswordResponseSignal = in.get<ChangePasswordResponseSignal>();
}

void ChangePasswordCommand::execute(ChangePasswordData changePasswordData) {
    await(
        playerProfileService->ChangePasssword(changePasswordData.oldP, changePasswordData.newP),
        [this, newP = changePasswordData.newP](const common::v2::ServiceResponse& response) {
            const std::string answer = response.responseData.getString("Response").value_or("");
            // Only the password the backend took is remembered, and at once: the next start signs
            // in with it even when the form is gone before its message ends.
            if (answer == "SUCCESS") rememberNewPassword(newP);
            changePasswordResponseSignal->dispatch(answer, response.responseData.getString("Message").value_or(""));
        },
        {}, {.checkSessionExpiry = true, .spinner = false});
}

}  // namespace com::tarnwickgames::settings::v2
