#pragma once
// The daily missions module's scene object, and the function that builds the module's panel.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::dailyAchievements::v2 {

class DailyAchievementBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the module under `parent` (or at the scene root): the bootstrap and the canvas
// "DailyAchievementsCanvas" whose view "DailyAchievementsScreen" holds the hidden panel "Body" with
// the coin text "Coins", the list "MissionList" of rows "MissionRow" (texts "Title", "Description",
// "Progress", "Coins", "CrickCoins", "Xp"; buttons "ClaimButton" and "PlayButton" with their labels
// "Label"), the popup "RewardsPopup" with its "Text", the guest popup "GuestPopup" with "LoginButton"
// and "RegisterButton", and "HomeButton". Build it inside the main-menu scene, after the root context.
engine::GameObject& buildDailyAchievementModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::dailyAchievements::v2
