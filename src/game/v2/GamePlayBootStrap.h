#pragma once
// The live match screen's bootstrap in the "GamePlay" scene, and the function that builds it with the
// flow view.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::game::v2 {

class GamePlayBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the bootstrap under `parent` (or at the scene root) with a match canvas and the flow view.
// Build it after the root module; the match model and the challenge must be filled.
engine::GameObject& buildGamePlayModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::game::v2
