#pragma once
// The splash module's bootstrap, and the function that builds the overlay.

#include "ioc/SceneContextView.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::spalsh {

class SplashBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the splash module under `parent` (or at the scene root): the bootstrap, then the
// overlay canvas "SplashCanvas" (hidden until asked for) with the loader panel "Splash"
// (status text, progress bar, pro tip, relogin holder) and the "Spinner". After the root module.
engine::GameObject& buildSplashModule(engine::GameObject* parent = nullptr);

}  // namespace com::tarnwickgames::spalsh
