#include "campaign/SinglePlayerCampaignView.h"

#include "Utitlity/SaveSystem.h"
#include "campaign/SinglePlayerCampaignItemView.h"
#include "common/AnalyticsFunctions.h"
#include "common/AudioManager.h"
#include "common/ResourceProvide.h"

namespace com::tarnwickgames::campaign::v2 {

namespace {
constexpr std::string_view kSheet = "UI_Mainmenu";
}  // namespace

void SinglePlayerCampaignView::awake() {
    UIView::awake();
    if (customVerticalLayout) customVerticalLayout->setListener(this);
}

void SinglePlayerCampaignView::onEnable() {
    UIView::onEnable();
    hooks_.hook(m_homeButton, [this] { onHomeClicked(); });
    hooks_.hook(m_guestLoginBtn, [this] { GuestLoginClick(); });
    hooks_.hook(m_guestRegiserBtn, [this] { guestUserRegisterClick(); });
    common::AnalyticsFunctions::TriggerAnalyticsEvent("load_campaign_scene", "username", userName);
}

void SinglePlayerCampaignView::onDisable() {
    hooks_.clear();
    UIView::onDisable();
    showGuestPopup(false);
}

void SinglePlayerCampaignView::OnShow(bool show) {
    UIView::OnShow(show);
    if (!show) common::ResourceProvide::RemoveSpriteSheet(kSheet);
}

void SinglePlayerCampaignView::UpdateView(const std::vector<Campaign>& campaigns, int coins) {
    OnShow(true);
    if (m_playerCoinsText) m_playerCoinsText->setText(common::ResourceProvide::ConvertNumber(coins));
    common::ResourceProvide::AddSpriteSheet(kSheet);
    m_campaign = campaigns;
    if (customVerticalLayout) {
        if (!customVerticalLayout->isAwake()) customVerticalLayout->wake();
        customVerticalLayout->setListener(this);
        customVerticalLayout->reload();
    }
}

int SinglePlayerCampaignView::getDataCount() { return m_campaign ? static_cast<int>(m_campaign->size()) : 0; }

void SinglePlayerCampaignView::setCellContent(CustomLayout::BaseLayoutCell& cell, int index) {
    if (!m_campaign || index < 0 || static_cast<std::size_t>(index) >= m_campaign->size()) return;
    auto* item = cell.gameObject().getComponent<SinglePlayerCampaignItemView>();
    if (item == nullptr) return;
    item->Initialize((*m_campaign)[static_cast<std::size_t>(index)],
                     [this](const Campaign& campaign) { OnCampainViewClick(campaign); });
}

void SinglePlayerCampaignView::OnCampainViewClick(const Campaign& campaign) {
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_singleplayercampaign_play", "username", userName);
    if (campaignLevelsDataSignal) campaignLevelsDataSignal->dispatch(campaign);
    showGuestPopup(false);
}

void SinglePlayerCampaignView::onHomeClicked() {
    if (m_mainPanel) m_mainPanel->setActive(false);
    showGuestPopup(false);
}

void SinglePlayerCampaignView::leaveForLogin() {
    if (auto* audio = common::AudioManager::instance()) audio->Pause("Mainmenu");
    Utitlity::SaveSystem::Clear();
    Utitlity::SaveSystem::DeleteFilesWithExtension("*.dat");
}

void SinglePlayerCampaignView::GuestLoginClick() {
    leaveForLogin();
    if (onEnableLoginPanelSignal) onEnableLoginPanelSignal->dispatch(true);
    if (loadSceneSignal) loadSceneSignal->dispatch(async::SceneType::MainMenu, async::SceneLoadType::Unload);
}

void SinglePlayerCampaignView::guestUserRegisterClick() {
    leaveForLogin();
    if (onEnableRegisterPanelSignal) onEnableRegisterPanelSignal->dispatch(true);
    if (loadSceneSignal) loadSceneSignal->dispatch(async::SceneType::MainMenu, async::SceneLoadType::Unload);
}

void SinglePlayerCampaignView::showGuestPopup(bool shown) {
    if (auto* popup = m_guestUserLoginPopup.get()) popup->setActive(shown);
}

}  // namespace com::tarnwickgames::campaign::v2
