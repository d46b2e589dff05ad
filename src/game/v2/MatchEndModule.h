#pragma once
// The match-end screens (scorecard, match summary) and the emoji chat of the live match scene:
// their bindings in the match context and their widgets in the match canvas.

#include "engine/GameObject.h"
#include "ioc/Context.h"

namespace com::tarnwickgames::game::v2 {

// Binds the match-end signals, commands, models and mediations into the match context.
void mapMatchEndBindings(ioc::Context& context);

// Builds the match-end panels and the emoji chat under the match canvas.
void buildMatchEndWidgets(engine::GameObject& canvas);

}  // namespace com::tarnwickgames::game::v2
