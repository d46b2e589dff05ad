#pragma once
// The achievement missions module's scene object, and the function that builds the module's panel.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::achievementMissions::v2 {

class AchievementMissionBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the module under `parent` (or at the scene root): the bootstrap and the canvas
// "AchievementMissionsCanvas" whose view "AchievementMissionsScreen" holds the hidden panel "Body"
// with the row container "Rows" (its first child the hidden row template "RowTemplate", then one
// "RowTemplate(Clone)"-style copy per achievement, each with its "AchievementButton"), and the close
// button "CloseButton". Build it inside the main-menu scene, after the root context.
engine::GameObject& buildAchievementMissionModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::achievementMissions::v2
