#include "game/v2/MatchEndModule.h"

namespace com::tarnwickgames::game::v2 {

void mapMatchEndBindings(ioc::Context&) {}

void buildMatchEndWidgets(engine::GameObject&) {}

}  // namespace com::tarnwickgames::game::v2
