#pragma once
// Card level kinds of the player model (kept for the record layout; no operation reads it).

namespace com::tarnwickgames::data {

enum class LevelType { Common = 0 };

}  // namespace com::tarnwickgames::data
