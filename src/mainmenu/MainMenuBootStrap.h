#pragma once
// The main-menu module's scene object: creates MainMenuConext when it wakes, then wakes the module's
// hidden screens so they hear the screen signal.

#include <vector>

#include "ioc/SceneContextView.h"
#include "mainmenu/v2/CanvasType.h"

namespace engine {
class GameObject;
}

namespace com::tarnwickgames::mainmenu {

class MainMenuBootStrap : public ioc::SceneContextView {
protected:
    void awake() override;
};

// Builds the main-menu module under `parent` (or at the scene root): the bootstrap, the hub canvas
// "MainMenuCanvas" with its view, pop-ups and tutorial overlay, and a placeholder screen canvas for
// every screen type not listed in `builtElsewhere` (types whose real module the scene composes).
engine::GameObject& buildMainMenuModule(engine::GameObject* parent = nullptr,
                                        const std::vector<v2::CanvasType>& builtElsewhere = {});

// The "_MainMenu" scene's content: the main-menu module at the scene root.
engine::GameObject& buildMainMenuScene(const std::vector<v2::CanvasType>& builtElsewhere = {});

// The screen types a placeholder stands in for (every type a screen answers, but the session
// expiry panel, which the first scene holds).
const std::vector<v2::CanvasType>& placeholderScreenTypes();

}  // namespace com::tarnwickgames::mainmenu
