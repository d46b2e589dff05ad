#include "referral/ReferralService.h"

namespace com::tarnwickgames::referral {

// The game code ("gameCode") and the durable flag are added by sendLegacyRequest.
common::LegacyPromise ReferralService::GetReferralData() {
    return common::sendLegacyRequest(client_.get(), backend::Request::event("GetReferralDetails"), &signal_);
}

}  // namespace com::tarnwickgames::referral
