#pragma once
// The matchmaking module's bootstrap in the main-menu scene, and the function that builds the
// module's panels: the matchmaking panel with the looking-for-opponent popup and the
// match-not-found panel, the toss, and the batting-or-bowling choice.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::matchmaking {

class MatchMakingBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the bootstrap under `parent` (or at the scene root) and, below it, the four panels, all
// hidden until matchmaking starts. Build it after the root module and the scene loader.
engine::GameObject& buildMatchMakingModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::matchmaking
