#pragma once
// The statistics request of one player.

#include <string>

#include "common/v2/BaseService.h"

namespace com::tarnwickgames::profile::v2 {

class IProfileService : public common::v2::IBaseService {
public:
    // "GetPlayerStats" for `userName` (sent as given, also when empty); the promise carries this
    // request's own answer, also published on serviceResponseSignal(); Fail without data when unsent.
    virtual common::v2::ResponsePromise GetProfileData(const std::string& userName) = 0;
};

}  // namespace com::tarnwickgames::profile::v2
