#pragma once
// The application state held by the game-state handler.

namespace com::tarnwickgames::gamemodels {

enum class States { None = 0, LoadingState = 1, SwitchState = 2, LoginState = 3, GameState = 4, MainMenuState = 5 };

}  // namespace com::tarnwickgames::gamemodels
