#pragma once
// The settings module's backend requests: profile update, password change and sign-out.

#include <string>

#include "common/v2/BaseService.h"
#include "data/UpdatePlayerProfile.h"

namespace com::tarnwickgames::settings::v2 {

class IPlayerProfile : public common::v2::IBaseService {
public:
    // "UpdatePlayerInfo" with the record's fields; each promise carries its own request's answer,
    // also published on serviceResponseSignal(); Fail without data when unsent.
    virtual common::v2::ResponsePromise UpdateProfileInfo(const UpdatePlayerProfile& updatePlayerProfileInfo) = 0;
    // "changePassword".
    virtual common::v2::ResponsePromise ChangePasssword(const std::string& oldPassword,
                                                        const std::string& newPassword) = 0;
    // "Logout".
    virtual common::v2::ResponsePromise GetLogOut() = 0;
};

}  // namespace com::tarnwickgames::settings::v2
