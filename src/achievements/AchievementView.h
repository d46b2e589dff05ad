#pragma once
// The achievements panel: the recycling list of achievement rows, the coin balance and the reward
// popup shown after a successful claim. The view is the list's data source.

#include <memory>
#include <string>
#include <vector>

#include "CustomLayout/CustomVerticalLayout.h"
#include "CustomLayout/IScrollerDelegate.h"
#include "achievements/AchievementMissionPopup.h"
#include "achievements/AchievementRecords.h"
#include "achievements/AchievementSignals.h"
#include "common/ButtonHooks.h"
#include "common/UIView.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace com::tarnwickgames::achievements::v2 {

class AchievementView : public common::UIView, public CustomLayout::IScrollerDelegate {
public:
    AchievementView() = default;
    AchievementView(const AchievementView&) = delete;

    engine::Ref<engine::GameObject> m_achievementItemTemplate;
    engine::Ref<CustomLayout::CustomVerticalLayout> customVerticalLayout;
    engine::Ref<AchievementMissionPopup> m_missionPopup;
    engine::Ref<engine::GameObject> m_rewardPopup;
    engine::Ref<engine::Button> m_rewardPopupCloseBtn;
    engine::Ref<engine::Text> m_rewardresponseText;
    engine::Ref<engine::Text> m_coinsText;
    engine::Ref<engine::Image> m_rewardSprite;
    std::string username;
    std::string playerType;
    std::vector<Achievement> m_achievements;

    // Set by the mediator: the claim and list signals of the module.
    std::shared_ptr<GetAchievementRewardSignal> getAchievementRewardSignal;
    std::shared_ptr<GetAchievementSignal> getAchievementSignal;
    int gameCoins = 0;  // the player's gameCoins, for a guest's coin text

    void UpdateView(const std::vector<Achievement>& list, int coins);
    void rewardView(const Rewards& rewards, int coins);
    void onCliamClick(const std::string& name);
    void onRewardCloseClick();
    void InitializeAchievementMission(const std::vector<ApplicableAchievementsData>& data);
    void ShowPlayername(const std::string& displayName, const std::string& type) {
        username = displayName;
        playerType = type;
    }

    int getDataCount() override { return static_cast<int>(m_achievements.size()); }
    void setCellContent(CustomLayout::BaseLayoutCell& cell, int index) override;

    void OnShow(bool show) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::achievements::v2
