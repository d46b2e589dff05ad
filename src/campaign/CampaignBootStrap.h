#pragma once
// The campaign module's scene object, and the function that builds the module's two panels.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::campaign::v2 {

class CampaignBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the module under `parent` (or at the scene root): the bootstrap and the canvas
// "CampaignCanvas" with the list view "CampaignScreen" (hidden "Body": "Coins", the list
// "CampaignList" of cells "CampaignCell" with their "OpenButton", "HomeButton", "GuestPopup") and
// the levels view "CampaignLevelsScreen" (hidden "Body": "Level0".."Level4", "PlayButton",
// "UnlockButton", "BackButton", the reward slots and "ResponsePopup"). Build it inside the
// main-menu scene, after the root context.
engine::GameObject& buildCampaignModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::campaign::v2
