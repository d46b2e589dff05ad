/*
 * Builds the profile update, password change and sign-out requests as named backend events, marks
 * each one durable and returns the promise that send gives. Event and field names are keys shared
 * with the backend, so their spelling and case must stay as they are.
 */
#include "settings/PlayerProfileService.h"

#include "common/GameConstants.h"

namespace com::tarnwickgames::settings::v2 {

common::v2::ResponsePromise PlayerProfileService::UpdateProfileInfo(const UpdatePlayerProfile& record) {
    // Values go out as the record holds them, with no test for empty ones. The game code is not
    // taken from the record but from the constants, and profileIcon travels under the shorter key
    // "icon".
    return send(backend::Request::event("UpdatePlayerInfo")
                    .with("type", record.type)
                    .with("battingStyle", record.battingStyle)
                    .with("bowlingStyle", record.bowlingStyle)
                    .with("phoneNumber", record.phoneNumber)
                    .with("emailId", record.emailId)
                    .with("gameCode", std::string(common::GameConstants::GameCode))
                    .with("icon", record.profileIcon)
                    .markDurable());
}

common::v2::ResponsePromise PlayerProfileService::ChangePasssword(const std::string& oldPassword,
                                                                  const std::string& newPassword) {
    // Carries just the two passwords, without the game code that the profile update adds.
    return send(backend::Request::event("changePassword")
                    .with("oldPassword", oldPassword)
                    .with("newPassword", newPassword)
                    .markDurable());
}

common::v2::ResponsePromise PlayerProfileService::GetLogOut() {
    return send(backend::Request::event("Logout").markDurable());
}

}  // namespace com::tarnwickgames::settings::v2
