#pragma once
// The friends module's scene object: creates FriendChallengeContext when it wakes, then wakes the
// module's hidden views so that they hear the screen signal and the pushes.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::friendchallenge::v2 {

class FriendChallengeBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the friends module under `parent` (or at the scene root): the bootstrap, the friends
// panel "FriendChallengeScreen" (shown for CanvasType::FriendChallenge) and the notification banner
// "FriendRequestView" on a canvas above every screen.
engine::GameObject& buildFriendChallengeModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::friendchallenge::v2
