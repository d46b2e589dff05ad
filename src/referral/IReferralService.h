#pragma once
// The referral request. Every answer is published on ReferralServiceResponseSignal(); the promise
// carries the answer to this request only.

#include "common/LegacyService.h"

namespace com::tarnwickgames::referral {

class IReferralService {
public:
    virtual ~IReferralService() = default;
    virtual common::LegacyServiceResponseSignal& ReferralServiceResponseSignal() = 0;
    // "GetReferralDetails" with "gameCode".
    virtual common::LegacyPromise GetReferralData() = 0;
};

}  // namespace com::tarnwickgames::referral
