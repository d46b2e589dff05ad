#pragma once
// One mission row of the daily missions list: icon, title, description, progress, the three reward
// amounts and either the claim button or the action button. A fill sets every state it shows, so a
// recycled row keeps nothing of the mission it showed before.

#include <functional>
#include <string>
#include <string_view>

#include "CustomLayout/BaseLayoutCell.h"
#include "common/ButtonHooks.h"
#include "dailyAchievements/DailyAchievementRecords.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace com::tarnwickgames::dailyAchievements::v2 {

// The action button's label for a mission name: "Update", "Unlock", "Share", "Join", "Create" or "Play".
std::string_view playLabel(std::string_view missionName);

class DailyAchievementItemView : public CustomLayout::BaseLayoutCell {
public:
    // Runs a mission's action.
    using PlayAction = std::function<void(const DailyAchievement&)>;
    // Claims a mission; true when the claim went out (a guest's does not).
    using ClaimAction = std::function<bool(const DailyAchievement&)>;

    DailyAchievementItemView() = default;
    DailyAchievementItemView(const DailyAchievementItemView&) = default;

    engine::Ref<engine::Button> m_claimBtn, m_playBtn;
    engine::Ref<engine::Text> m_dailyAchievementNameText, m_dailyAchievementDescriptionText,
        m_DailyachievementRewardCoinsText, m_DailyachievementRewardCrickCoinsText, m_DailyachievementRewardXPText,
        m_achievementCurrentLevelValueText, m_claimText, m_playText;
    engine::Ref<engine::Image> m_dailyAchievementIcon;
    PlayAction m_onPlayClick;
    ClaimAction m_onClaimClick;
    DailyAchievement dailyAchievement;

    void Initialize(const DailyAchievement& mission, PlayAction playAction, ClaimAction claimAction);
    void onClaimClick();
    void onPlayClick();

protected:
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const engine::ReferenceMap& map) override;

private:
    void showClaimed();
    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::dailyAchievements::v2
