#pragma once
// The campaign commands. Each waits for its own request's answer with the spinner up; a failure
// runs the session-expiry check and shows nothing else.

#include <memory>

#include "campaign/CampaignSignals.h"
#include "campaign/ICampaignService.h"
#include "common/BackendCommand.h"

namespace com::tarnwickgames::campaign::v2 {

// Publishes the listed campaigns on CampaignDataSignal.
class GetCampaignsCommand : public common::BackendCommand<GetCampaignsListSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<ICampaignService> service;
    std::shared_ptr<CampaignDataSignal> campaignDataSignal;
    std::shared_ptr<GetLogoutCampaignsSignal> getLogoutCampaignsSignal;
};

// Publishes the answer's "Message" with success only for "Response" "success", exactly.
class UnlockCampaignCommand : public common::BackendCommand<UnlockCampaignSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(UnlockCampaign unlockCampaign) override;

private:
    std::shared_ptr<ICampaignService> service;
    std::shared_ptr<UnlockCampaignResponseSignal> unlockCampaignResponseSignal;
};

}  // namespace com::tarnwickgames::campaign::v2
