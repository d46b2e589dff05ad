#pragma once
// The tournament module's scene object, and the function that builds the module's screen.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::tournaments::v2 {

class TournamentBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the module under `parent` (or at the scene root): the bootstrap and the canvas
// "TournamentCanvas" whose view "TournamentScreen" holds the hidden body "Body" (tabs, code search,
// create button, a grid of four rows of two cards, the message, join, rules, help and leaderboard
// popups) and the create form "CreateTournamentForm". Build it in the hub's scene, after the root
// context.
engine::GameObject& buildTournamentModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::tournaments::v2
