#pragma once
// Opens the levels panel on a campaign, hands it the unlock answers, and starts a campaign match:
// the challenge record for the summary, the match model's campaign match id, then matchmaking.

#include <memory>
#include <string>

#include "campaign/CampaignSignals.h"
#include "campaign/PlayerCampaignLevelsView.h"
#include "common/UIMediator.h"
#include "data/IPlayer.h"
#include "game/v2/IMatchInfo.h"
#include "gamemodels/IChallengeInfo.h"
#include "matchmaking/MatchMakingRequestObject.h"

namespace com::tarnwickgames::campaign::v2 {

class PlayerCampaignLevelsMediator : public common::UIMediatorFor<PlayerCampaignLevelsView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onViewEnable() override;
    void onViewDisable() override;

    void OnCampaignsList(const Campaign& campaign);
    void OnCampainmatchUnlockResponse(const std::string& message, const bool& response);
    void OnPlayCampaignMatch(const matches& match);

private:
    std::shared_ptr<matchmaking::OnShowMatchMakingSignal> onShowMatchMakingSignal;
    std::shared_ptr<gamemodels::IChallengeInfo> challengeInfo;
    std::shared_ptr<game::v2::IMatchInfo> matchInfo;
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<UnlockCampaignSignal> unlockCampaignSignal;
    std::shared_ptr<GetCampaignsListSignal> getCampaignsListSignal;
    std::shared_ptr<CampaignPlaySignal> campaignPlaySignal;
};

}  // namespace com::tarnwickgames::campaign::v2
