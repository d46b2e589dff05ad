/*
 * Runs the achievements panel: it keeps the current list, serves it to the recycling layout as
 * rows, and shows coins and the reward popup. A press in a row comes back through onCliamClick and
 * leaves as a signal; the claim answer arrives in rewardView, and closing the popup requests the
 * list again. The sprite sheet is added when a list arrives and removed when the panel hides.
 */
#include "achievements/AchievementView.h"

#include "achievements/AchievementItemView.h"
#include "common/AnalyticsFunctions.h"
#include "common/AttributionFunctions.h"
#include "common/AudioManager.h"
#include "common/ResourceProvide.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::achievements::v2 {

namespace {
constexpr std::string_view kSheet = "UI_Mainmenu";
constexpr std::string_view kGuest = "STORE_GUEST_PLAYER";
}  // namespace

void AchievementView::awake() {
    UIView::awake();
    if (customVerticalLayout) customVerticalLayout->setListener(this);
}

void AchievementView::onEnable() {
    UIView::onEnable();
    // Sends the username held at this moment, which is empty until ShowPlayername has been called.
    common::AnalyticsFunctions::TriggerAnalyticsEvent("load_achievements_scene", "username", username);
    hooks_.hook(m_rewardPopupCloseBtn, [this] { onRewardCloseClick(); });
}

void AchievementView::onDisable() {
    hooks_.clear();
    UIView::onDisable();
}

void AchievementView::OnShow(bool show) {
    UIView::OnShow(show);
    // The sheet is needed only while the panel shows; UpdateView adds it again with the next list.
    if (!show) common::ResourceProvide::RemoveSpriteSheet(kSheet);
}

void AchievementView::UpdateView(const std::vector<Achievement>& list, int coins) {
    OnShow(true);
    // The sheet and the list are both in place before the reload, because the rows filled from it
    // look up their trophies in the sheet and their records in m_achievements.
    common::ResourceProvide::AddSpriteSheet(kSheet);
    m_achievements = list;
    if (customVerticalLayout) {
        if (!customVerticalLayout->isAwake()) customVerticalLayout->wake();
        customVerticalLayout->setListener(this);
        customVerticalLayout->reload();
    }
    if (m_coinsText) {
        if (playerType == kGuest) {
            auto* runtime = engine::Runtime::currentOrNull();
            const int guestCoins = runtime != nullptr ? runtime->preferences().getInt("GuestCoins") : 0;
            // A guest's stored coins are shown in full only above 10: 250 gives "250", while 10,
            // or a missing runtime, falls back to the converted gameCoins.
            m_coinsText->setText(guestCoins > 10 ? std::to_string(guestCoins)
                                                 : common::ResourceProvide::ConvertNumber(gameCoins));
        } else {
            m_coinsText->setText(common::ResourceProvide::ConvertNumber(coins));
        }
    }
    // A new list also closes a reward popup that is still open from an earlier claim.
    if (m_rewardPopup) m_rewardPopup->setActive(false);
}

void AchievementView::setCellContent(CustomLayout::BaseLayoutCell& cell, int index) {
    auto* row = cell.gameObject().getComponent<AchievementItemView>();
    // The index is checked for being negative before the cast to an unsigned type, where -1 would
    // turn into a huge number.
    if (row == nullptr || index < 0 || static_cast<std::size_t>(index) >= m_achievements.size()) return;
    // The callback captures this view, so the rows must not call it after the view is gone.
    row->Initialize(m_achievements[static_cast<std::size_t>(index)], [this](const std::string& name) { onCliamClick(name); });
}

void AchievementView::onCliamClick(const std::string& name) {
    if (getAchievementRewardSignal) getAchievementRewardSignal->dispatch(name);
    common::AnalyticsFunctions::TriggerAnalyticsEvent("click_claim_achievement_reward", "username", username);
}

void AchievementView::InitializeAchievementMission(const std::vector<ApplicableAchievementsData>& data) {
    if (m_missionPopup) m_missionPopup->Initialize(data);
}

// The popup prints the claimed value as the text received, while the coin balance comes from the
// caller, already read after the bonus was added.
void AchievementView::rewardView(const Rewards& rewards, int coins) {
    common::AttributionFunctions::TriggerAttributionEvent("achclm");
    if (m_rewardPopup) m_rewardPopup->setActive(true);
    if (m_rewardSprite) {
        m_rewardSprite->setSprite(
            common::ResourceProvide::LoadSprite("TP_Sprites/UI_Sprites/Mainmenu/Part2/Mainmenu/New/ball_coins"));
    }
    if (m_rewardresponseText) m_rewardresponseText->setText(rewards.value + " coins claimed successfully");
    if (m_coinsText) m_coinsText->setText(common::ResourceProvide::ConvertNumber(coins));
}

void AchievementView::onRewardCloseClick() {
    common::AudioManager::PlaySound("ButtonClick");
    // Asks for the list again so that the claimed row is filled from the backend's current state;
    // the popup closes here without waiting for that answer.
    if (getAchievementSignal) getAchievementSignal->dispatch();
    if (m_rewardPopup) m_rewardPopup->setActive(false);
}

}  // namespace com::tarnwickgames::achievements::v2
