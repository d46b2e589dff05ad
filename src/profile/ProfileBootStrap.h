#pragma once
// The statistics module's scene object, and the function that builds the module's screen.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::profile::v2 {

class ProfileBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the module under `parent` (or at the scene root): the bootstrap and the canvas
// "ProfileCanvas" whose view "ProfileScreen" holds the hidden panel "Body" with the header, the
// level panel, both pie charts and the twenty comparison bars. Build it inside the main-menu scene,
// after the root context.
engine::GameObject& buildProfileModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::profile::v2
