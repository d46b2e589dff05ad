#pragma once
// One cell of the achievement mission popup's list; it shows what its template gives it.

#include "CustomLayout/BaseLayoutCell.h"
#include "achievements/AchievementRecords.h"

namespace com::tarnwickgames::achievements::v2 {

class AchievementMissionItemView : public CustomLayout::BaseLayoutCell {
public:
    AchievementMissionItemView() = default;
    AchievementMissionItemView(const AchievementMissionItemView&) = default;

    // Takes the mission; the cell keeps its template's look.
    void Initialize(const ApplicableAchievementsData& data) { (void)data; }
};

}  // namespace com::tarnwickgames::achievements::v2
