/*
 * Declares a view that takes its content through Initialize and its click target through a signal
 * pointer that the class does not fetch itself; until that pointer is set from outside, a click
 * just plays its sound.
 */
#pragma once
// A row of one applicable achievement: trophy, name, description and reward; its button opens the
// achievements panel.

#include <memory>

#include "achievementMissions/AchievementMissionRecords.h"
#include "common/ButtonHooks.h"
#include "common/UIView.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "mainmenu/v2/UICanvasTypeSignal.h"

namespace com::tarnwickgames::achievementMissions::v2 {

class ApplicableAchievementItemView : public common::UIView {
public:
    engine::Ref<engine::Image> achievementTrophy;
    engine::Ref<engine::Text> achievementName, achievementDescription, Coins;
    engine::Ref<engine::Button> OnAchievementsButton;
    std::shared_ptr<mainmenu::v2::UICanvasTypeSignal> uICanvcasTypeSignal;

    using common::UIView::Initialize;
    // Declaring this overload alone would hide the base class's Initialize functions; the using
    // line above keeps them callable on a row.
    void Initialize(const ApplicableAchievementsData& data);

    void remapReferences(const engine::ReferenceMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::achievementMissions::v2
