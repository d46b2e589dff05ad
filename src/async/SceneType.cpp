/*
 * Translates a scene type into the name the scene manager knows; All gives the same name as Game.
 */
#include "async/SceneType.h"

#include "common/GameConstants.h"

namespace com::tarnwickgames::async {

std::string_view sceneNameOf(SceneType type) {
    using common::GameConstants;
    return type == SceneType::MainMenu ? GameConstants::MainMenuScene : GameConstants::GamePlayScene;
}

}  // namespace com::tarnwickgames::async
