#pragma once
// The scenes the loader is asked for, and how.

#include <string_view>

namespace com::tarnwickgames::async {

// MainMenu is "_MainMenu", Game is "GamePlay"; All names no scene of its own.
enum class SceneType { MainMenu = 0, Game = 1, All = 2 };

enum class SceneLoadType { Load = 0, Unload = 1, LoadAdditive = 2 };

// The scene a request names: "_MainMenu" for MainMenu, "GamePlay" for every other type.
std::string_view sceneNameOf(SceneType type);

}  // namespace com::tarnwickgames::async
