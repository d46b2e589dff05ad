#include "campaign/SinglePlayerCampaignMediator.h"

#include "common/UIPanelTracker.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::campaign::v2 {

using mainmenu::v2::CanvasType;

void SinglePlayerCampaignMediator::inject(ioc::Injector& in) {
    getCampaignsListSignal = in.get<GetCampaignsListSignal>();
    campaignLevelsDataSignal = in.get<CampaignLevelsDataSignal>();
    player = in.get<data::IPlayer>();
    // The login context's signals; the guest buttons do nothing without them.
    onEnableLoginPanelSignal = in.tryGet<login::OnEnableLoginPanelSignal>();
    onEnableRegisterPanelSignal = in.tryGet<login::OnEnableRegisterPanelSignal>();
    loadSceneSignal = in.tryGet<async::LoadSceneSignal>();
}

void SinglePlayerCampaignMediator::onRegister() {
    UIMediatorFor::onRegister();
    view().ShowPlayerName(player->meta().displayName);
    view().campaignLevelsDataSignal = campaignLevelsDataSignal;
    view().onEnableLoginPanelSignal = onEnableLoginPanelSignal;
    view().onEnableRegisterPanelSignal = onEnableRegisterPanelSignal;
    view().loadSceneSignal = loadSceneSignal;
    listenTo<mainmenu::v2::UICanvasTypeSignal>(&SinglePlayerCampaignMediator::onEnableCanvas);
    listenTo<CampaignDataSignal>(&SinglePlayerCampaignMediator::OnCampaignsList);
}

void SinglePlayerCampaignMediator::onViewEnable() {
    UIMediatorFor::onViewEnable();
    view().OnShow(true);
}

void SinglePlayerCampaignMediator::onViewDisable() {
    UIMediatorFor::onViewDisable();
    view().OnShow(false);
}

void SinglePlayerCampaignMediator::onEnableCanvas(const CanvasType& type, const bool& enable) {
    if (type != CanvasType::Campaign || !enable) return;
    common::UIPanelTracker::SetSelected(instanceId());
    getCampaignsListSignal->dispatch();
}

void SinglePlayerCampaignMediator::OnCampaignsList(const std::vector<Campaign>& campaigns) {
    view().UpdateView(campaigns, player->meta().coins);
}

}  // namespace com::tarnwickgames::campaign::v2
