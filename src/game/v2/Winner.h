#pragma once
// The result of a match as the local player sees it.

namespace com::tarnwickgames::game::v2 {

enum class Winner { You = 0, Opponent = 1, Draw = 2, None = 3 };

}  // namespace com::tarnwickgames::game::v2
