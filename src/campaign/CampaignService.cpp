/*
 * Builds the two campaign requests as named backend events, both carrying the game code, and
 * returns the promise that send gives for each.
 */
#include "campaign/CampaignService.h"

#include "common/GameConstants.h"

namespace com::tarnwickgames::campaign::v2 {

common::v2::ResponsePromise CampaignService::GetCampaign() {
    return send(backend::Request::event("CampaignsList")
                    .with("gameCode", std::string(common::GameConstants::GameCode))
                    .markDurable());
}

// Within this class UnlockCampaign names the method, so the payload type is written with v2.
common::v2::ResponsePromise CampaignService::UnlockCampaign(const v2::UnlockCampaign& unlockCampaign) {
    return send(backend::Request::event("CampaignMatchUnlock")
                    .with("matchId", unlockCampaign.matchId)
                    .with("campaignId", unlockCampaign.campaignId)
                    .with("gameCode", std::string(common::GameConstants::GameCode))
                    .markDurable());
}

}  // namespace com::tarnwickgames::campaign::v2
