#pragma once
// Fetches the referral details; a successful answer goes out on ReferralDataResponseSignal. No
// spinner, no session-expiry check, no failure message.

#include <memory>

#include "common/AwaitingCommand.h"
#include "referral/IReferralService.h"
#include "referral/ReferralSignals.h"

namespace com::tarnwickgames::referral {

class ReferralCommand : public common::AwaitingCommand<GetReferralListSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<IReferralService> service;
    std::shared_ptr<ReferralDataResponseSignal> referralDataResponseSignal;
};

}  // namespace com::tarnwickgames::referral
