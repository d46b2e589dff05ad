/*
 * Requests the referral details through the injected client, handing over a signal that the
 * service itself owns.
 */
#pragma once
// IReferralService over the backend client.

#include <memory>

#include "backend/Client.h"
#include "ioc/Injector.h"
#include "referral/IReferralService.h"

namespace com::tarnwickgames::referral {

class ReferralService : public IReferralService {
public:
    // Has to run before GetReferralData, which passes the stored client pointer on without a test.
    void inject(ioc::Injector& in) { client_ = in.get<backend::Client>(); }

    common::LegacyServiceResponseSignal& ReferralServiceResponseSignal() override { return signal_; }
    common::LegacyPromise GetReferralData() override;

private:
    std::shared_ptr<backend::Client> client_;
    common::LegacyServiceResponseSignal signal_;
};

}  // namespace com::tarnwickgames::referral
