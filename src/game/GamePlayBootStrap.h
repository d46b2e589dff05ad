#pragma once
// The first-generation match screen's bootstrap, and the function that builds it with its board.
// Nothing in the live client builds it; a scene that does must fill the older challenge and match
// records and the older player cache first.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::game {

class GamePlayBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the bootstrap under `parent` (or at the scene root) with a match canvas and the board.
engine::GameObject& buildGamePlayModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::game
