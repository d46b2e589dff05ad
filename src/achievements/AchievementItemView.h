/*
 * Declares the row that AchievementView fills through Initialize as its list asks for cells. The
 * widget references are public members, and the row also carries the name and callback that link a
 * later button press to the achievement shown.
 */
#pragma once
// One achievement row of the panel's recycling list. A fill sets every state it shows, so a
// recycled row keeps nothing of the achievement it showed before.

#include <functional>
#include <string>
#include <vector>

#include "CustomLayout/BaseLayoutCell.h"
#include "achievements/AchievementRecords.h"
#include "common/ButtonHooks.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace com::tarnwickgames::achievements::v2 {

class AchievementItemView : public CustomLayout::BaseLayoutCell {
public:
    AchievementItemView() = default;
    // Copying also copies the widget references, so a copy still points at the source row's
    // widgets until remapReferences has run on it.
    AchievementItemView(const AchievementItemView&) = default;

    engine::Ref<engine::Button> m_cliamBtn;
    engine::Ref<engine::Text> m_achievementNameText, m_achievementDescriptionText, m_achievementTargetValueText,
        m_achievementRewardText, m_achievementTargetLevelValueText, m_cliamText;
    engine::Ref<engine::Slider> m_achievementsProgress;
    std::vector<engine::Ref<engine::Image>> starimages;
    engine::Ref<engine::Image> m_achievementTrophy;
    engine::Ref<engine::GameObject> m_sliderFillArea;
    engine::Ref<engine::Button> m_AchievementClaimButton;
    // Name and callback are replaced together on each fill, so a press claims the achievement now
    // on display.
    std::string m_achivementName;
    std::function<void(const std::string&)> m_onClaimClick;

    void Initialize(const Achievement& achievement, std::function<void(const std::string&)> claimAction);
    void onClaimClick();

protected:
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const engine::ReferenceMap& map) override;

private:
    // Holds the button hook between onEnable and onDisable.
    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::achievements::v2
