#pragma once
// The achievement missions panel: one row per achievement that the last match brought close to
// completion; a tap on any row leads to the achievements panel.

#include <memory>
#include <string>
#include <vector>

#include "common/ButtonHooks.h"
#include "common/UIView.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/v2/AchievementReachableItemView.h"
#include "game/v2/AchievementReachableObject.h"
#include "game/v2/IMatchInfo.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::achievementMissions::v2 {

class ApplicableAchievementsView : public common::UIView {
public:
    // Where the row container sits: x by the number of rows, y always.
    static constexpr float kManyRowsX = 147.53f;
    static constexpr float kFewRowsX = 6.f;
    static constexpr float kContainerY = 151.f;
    static constexpr std::size_t kManyRows = 3;
    static constexpr float kRowGap = 16.f;
    // Rows keep this far inside the panel's sides, wherever the container sits.
    static constexpr float kRowMargin = 12.f;

    ApplicableAchievementsView() = default;
    ApplicableAchievementsView(const ApplicableAchievementsView&) = delete;

    engine::Ref<engine::GameObject> applicableAchievementsContainer;
    engine::Ref<game::v2::AchievementReachableItemView> rechableItemView;
    engine::Ref<engine::Button> achievementsCloseButton;
    std::string userName;

    // Set by the mediator.
    std::shared_ptr<game::v2::IMatchInfo> matchInfo;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uICanvcasTypeSignal;

    // Replaces the rows (the container's first child stays) with one per entry.
    void RechableDataView(const std::vector<game::v2::AchievementReachableObject>& list);
    void onRechableAchievementClick();
    void OnAchievementCloseClicked();
    void ShowPlayername(const std::string& displayName) { userName = displayName; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::achievementMissions::v2
