#pragma once
// IProfileService over the backend client.

#include "profile/IProfileService.h"

namespace com::tarnwickgames::profile::v2 {

class ProfileService : public common::v2::BaseService<IProfileService> {
public:
    common::v2::ResponsePromise GetProfileData(const std::string& userName) override;
};

}  // namespace com::tarnwickgames::profile::v2
