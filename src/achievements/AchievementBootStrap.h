#pragma once
// The achievements module's scene object, and the function that builds the module's panel.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::achievements::v2 {

class AchievementBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the module under `parent` (or at the scene root): the bootstrap and the canvas
// "AchievementCanvas" whose view "AchievementScreen" holds the hidden panel "Body" with the coin
// text "Coins", the list "AchievementList" of rows "AchievementRow" (texts, progress slider, three
// stars, claim button "ClaimButton") and the reward popup "RewardPopup" with its "CloseButton".
// Build it inside the main-menu scene, after the root context.
engine::GameObject& buildAchievementModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::achievements::v2
