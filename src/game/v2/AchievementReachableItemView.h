#pragma once
// One row of an achievement close to completion, for the achievement-missions panel: icon, name, a
// progress bar and "current / required".

#include <functional>

#include "common/UIView.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "game/v2/AchievementReachableObject.h"

namespace com::tarnwickgames::game::v2 {

class AchievementReachableItemView : public common::UIView {
public:
    engine::Ref<engine::Image> achievementIcon;
    engine::Ref<engine::Text> achievementName;
    engine::Ref<engine::Text> indicationText;
    engine::Ref<engine::Button> OnAchievementsButton;
    engine::Ref<engine::Slider> m_achievementSlider;
    engine::Ref<engine::GameObject> fillarea;

    using common::UIView::Initialize;
    // Shows `data`; a press of the row's button runs `onClick`.
    void Initialize(const AchievementReachableObject& data, std::function<void()> onClick);

    void remapReferences(const engine::ReferenceMap& m) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::function<void()> onachivementClick;
    engine::ListenerId clickListener_{};
};

// Builds a row under `parent`: "AchievementIcon", "AchievementName", "IndicationText", "AchievementSlider"
// (with "Fill"), "AchievementButton".
AchievementReachableItemView& buildAchievementReachableItemView(engine::GameObject& parent, const std::string& name);

}  // namespace com::tarnwickgames::game::v2
