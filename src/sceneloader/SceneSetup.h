#pragma once
// One entry of the scene list loader: a scene and whether it is the home screen.

#include <string>

namespace com::tarnwickgames::sceneloader {

struct SceneSetup {
    std::string sceneName;
    bool isHomeScreen = false;
};

}  // namespace com::tarnwickgames::sceneloader
