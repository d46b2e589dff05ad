/*
 * Builds one backend event per campaign request and hands it to the inherited send, whose promise
 * goes to the caller.
 */
#pragma once
// ICampaignService over the backend client.

#include "campaign/ICampaignService.h"

namespace com::tarnwickgames::campaign::v2 {

class CampaignService : public common::v2::BaseService<ICampaignService> {
public:
    common::v2::ResponsePromise GetCampaign() override;
    common::v2::ResponsePromise UnlockCampaign(const v2::UnlockCampaign& unlockCampaign) override;
};

}  // namespace com::tarnwickgames::campaign::v2
