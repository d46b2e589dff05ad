#pragma once
// The campaign list panel: the player's coins and one recycled cell per campaign; a cell's open
// button opens that campaign's levels. The view is the list's data source.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CustomLayout/CustomVerticalLayout.h"
#include "CustomLayout/IScrollerDelegate.h"
#include "async/AsyncSignals.h"
#include "campaign/CampaignRecords.h"
#include "campaign/CampaignSignals.h"
#include "common/ButtonHooks.h"
#include "common/UIView.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "login/LoginSignals.h"

namespace com::tarnwickgames::campaign::v2 {

class SinglePlayerCampaignView : public common::UIView, public CustomLayout::IScrollerDelegate {
public:
    SinglePlayerCampaignView() = default;
    SinglePlayerCampaignView(const SinglePlayerCampaignView&) = delete;

    // The campaigns last received; none before the first answer.
    std::optional<std::vector<Campaign>> m_campaign;
    std::string userName;
    engine::Ref<CustomLayout::CustomVerticalLayout> customVerticalLayout;
    engine::Ref<engine::Text> m_playerCoinsText;
    engine::Ref<engine::GameObject> m_guestUserLoginPopup;
    engine::Ref<engine::Button> m_guestLoginBtn, m_guestRegiserBtn;

    // Set by the mediator.
    std::shared_ptr<CampaignLevelsDataSignal> campaignLevelsDataSignal;
    std::shared_ptr<login::OnEnableLoginPanelSignal> onEnableLoginPanelSignal;
    std::shared_ptr<login::OnEnableRegisterPanelSignal> onEnableRegisterPanelSignal;
    std::shared_ptr<async::LoadSceneSignal> loadSceneSignal;

    void UpdateView(const std::vector<Campaign>& campaigns, int coins);
    void OnCampainViewClick(const Campaign& campaign);
    void onHomeClicked();
    void GuestLoginClick();
    void guestUserRegisterClick();
    void ShowPlayerName(const std::string& displayName) { userName = displayName; }

    int getDataCount() override;
    void setCellContent(CustomLayout::BaseLayoutCell& cell, int index) override;

    void OnShow(bool show) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void leaveForLogin();
    void showGuestPopup(bool shown);
    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::campaign::v2
