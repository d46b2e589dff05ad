/*
 * Requests the referral details and publishes them once a successful answer has been parsed. The
 * service and the result signal come from inject, which must run before execute.
 */
#include "referral/ReferralCommand.h"

#include "ioc/Injector.h"

namespace com::tarnwickgames::referral {

void ReferralCommand::inject(ioc::Injector& in) {
    service = in.get<IReferralService>();
    referralDataResponseSignal = in.get<ReferralDataResponseSignal>();
}

void ReferralCommand::execute() {
    awaitThenRelease(service->GetReferralData(), [this](const common::ServiceResponse& record, const backend::Document& data) {
        if (record.serviceResponse != common::EnumServiceResponse::SUCCESS) return;
        ReferralDetails details = ReferralDetails::fromAnswer(data);
        // Sent even when the code is empty, the counts are unset or there are no tiers, so
        // listeners have to cope with each of these.
        referralDataResponseSignal->dispatch(details.referralCode, details.referralClaims, details.referralUsersCount,
                                             details.tiers);
    });
}

}  // namespace com::tarnwickgames::referral
