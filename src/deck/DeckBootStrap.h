#pragma once
// The deck screen's scene object: creates DeckContext when it wakes, then wakes the screen's hidden
// views so they hear the screen signal; then readies the editor's tiles ahead of its first opening.

#include "engine/Ref.h"
#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::deck {

class DeckView;

class DeckBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
    // Readies the editor a little per frame while it is closed, so that its first opening binds
    // tiles instead of cloning them and parsing their atlases in one frame.
    void update() override;

private:
    engine::Ref<DeckView> editor_;
    long long awokeFrame_ = 0;
    bool ready_ = false;
};

// Builds the deck screen under `parent` (or at the scene root): the bootstrap and the hidden canvas
// "DeckCanvas" with the editor, its six card lists, the card-details popup and the tutorial overlay.
// Build it after the root context (the deck's shared signals) and in the scene of the hub.
engine::GameObject& buildDeckModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::deck
