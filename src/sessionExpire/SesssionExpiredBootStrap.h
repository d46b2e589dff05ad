#pragma once
// The session-expiry module's bootstrap, and the function that builds its panel.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::sessionExpire::v2 {

class SesssionExpiredBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the module under `parent` (or at the scene root): the bootstrap and the canvas
// "SessionExpiredCanvas" whose hidden "Panel" holds the message and the "ReloginButton".
// Build it after the root, the scene loader and (for the login panel signal) the login module.
engine::GameObject& buildSessionExpiredModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::sessionExpire::v2
