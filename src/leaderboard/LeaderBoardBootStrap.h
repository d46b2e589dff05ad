#pragma once
// The leaderboard module's scene object, and the function that builds the module's screen.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::leaderboard::v2 {

class LeaderBoardBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the module under `parent` (or at the scene root): the bootstrap and the canvas
// "LeaderboardsCanvas" whose view "LeaderboardsScreen" holds the hidden panel "Body" with the
// dropdown "BoardDropdown", the header "Header", the list "Rows" (cells "LeaderboardItem"), the bar
// "PlayerBar", the invitation popup "FriendRequestPopup" and the guest prompt "LoginPopUp". Build it
// inside the main-menu scene, after the root context.
engine::GameObject& buildLeaderboardModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::leaderboard::v2
