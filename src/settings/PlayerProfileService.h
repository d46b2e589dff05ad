/*
 * Ties the player-profile interface to the shared service base: profile update, password change
 * and sign-out each return a ResponsePromise.
 */
#pragma once
// IPlayerProfile over the backend client.

#include "settings/IPlayerProfile.h"

namespace com::tarnwickgames::settings::v2 {

class PlayerProfileService : public common::v2::BaseService<IPlayerProfile> {
public:
    common::v2::ResponsePromise UpdateProfileInfo(const UpdatePlayerProfile& updatePlayerProfileInfo) override;
    // Both arguments are strings, so a swapped call still compiles: the old password comes first.
    common::v2::ResponsePromise ChangePasssword(const std::string& oldPassword, const std::string& newPassword) override;
    common::v2::ResponsePromise GetLogOut() override;
};

}  // namespace com::tarnwickgames::settings::v2
