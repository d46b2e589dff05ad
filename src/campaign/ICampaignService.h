#pragma once
// The campaign requests. Each promise carries that request's own answer (also published on
// serviceResponseSignal()); Fail without data when the request could not be sent.

#include "campaign/CampaignRecords.h"
#include "common/v2/BaseService.h"

namespace com::tarnwickgames::campaign::v2 {

class ICampaignService : public common::v2::IBaseService {
public:
    // "CampaignsList".
    virtual common::v2::ResponsePromise GetCampaign() = 0;
    // "CampaignMatchUnlock" for the match and its campaign.
    virtual common::v2::ResponsePromise UnlockCampaign(const v2::UnlockCampaign& unlockCampaign) = 0;
};

}  // namespace com::tarnwickgames::campaign::v2
