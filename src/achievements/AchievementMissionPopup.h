#pragma once
// The mission popup inside the achievements panel: a horizontal recycling list of the applicable
// achievements it is given. It shows while it holds any; its close button hides it.

#include <vector>

#include "CustomLayout/CustomHorizontalLayout.h"
#include "CustomLayout/IScrollerDelegate.h"
#include "achievements/AchievementRecords.h"
#include "common/ButtonHooks.h"
#include "common/UIView.h"
#include "engine/Button.h"
#include "engine/Ref.h"

namespace com::tarnwickgames::achievements::v2 {

class AchievementMissionPopup final : public common::UIView, public CustomLayout::IScrollerDelegate {
public:
    AchievementMissionPopup() = default;
    AchievementMissionPopup(const AchievementMissionPopup&) = delete;

    engine::Ref<CustomLayout::CustomHorizontalLayout> m_scroller;
    engine::Ref<engine::Button> m_closeButton;
    std::vector<ApplicableAchievementsData> data;

    using common::UIView::Initialize;
    void Initialize(const std::vector<ApplicableAchievementsData>& missions);
    // The cells' action: nothing happens.
    void onItemClick(int index) { (void)index; }

    int getDataCount() override { return static_cast<int>(data.size()); }
    void setCellContent(CustomLayout::BaseLayoutCell& cell, int index) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::achievements::v2
