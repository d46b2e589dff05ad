#pragma once
// The second deck screen's scene object: creates its DeckContext when it wakes. No scene of the client
// holds it and nothing opens it.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::deck::v2 {

class DeckBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the screen under `parent` (or at the scene root): the bootstrap, the hidden "DeckV2View" with
// its two deck buttons, its containers, tabs and card view template.
engine::GameObject& buildDeckV2Module(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::deck::v2
