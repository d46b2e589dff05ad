#pragma once
// The game wall's scene object: creates GameWallContext when it wakes, then wakes the hidden screen.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::gameWall {

class GameWallBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the game wall under `parent` (or at the scene root): the bootstrap and the screen
// "GameWallScreen", shown for CanvasType::GameWall.
engine::GameObject& buildGameWallModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::gameWall
