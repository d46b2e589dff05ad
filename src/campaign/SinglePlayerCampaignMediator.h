#pragma once
// Opens the campaign list for its screen type: registers the panel for back navigation and asks
// for the list; the panel shows when the list arrives.

#include <memory>
#include <vector>

#include "campaign/CampaignSignals.h"
#include "campaign/SinglePlayerCampaignView.h"
#include "common/UIMediator.h"
#include "data/IPlayer.h"
#include "mainmenu/v2/CanvasType.h"

namespace com::tarnwickgames::campaign::v2 {

class SinglePlayerCampaignMediator : public common::UIMediatorFor<SinglePlayerCampaignView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onViewEnable() override;
    void onViewDisable() override;

    void onEnableCanvas(const mainmenu::v2::CanvasType& type, const bool& enable);
    void OnCampaignsList(const std::vector<Campaign>& campaigns);

private:
    std::shared_ptr<GetCampaignsListSignal> getCampaignsListSignal;
    std::shared_ptr<CampaignLevelsDataSignal> campaignLevelsDataSignal;
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<login::OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
    std::shared_ptr<login::OnEnableRegisterPanelSignal> onEnableRegisterPanelSignal;
    std::shared_ptr<async::LoadSceneSignal> loadSceneSignal;
};

}  // namespace com::tarnwickgames::campaign::v2
