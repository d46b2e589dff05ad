#pragma once
// The live match screen's context, created by its bootstrap in the "GamePlay" scene: the module's
// signals, its commands and the match service. The match model and the challenge come from the root.

#include "common/BaseContext.h"

namespace com::tarnwickgames::game::v2 {

class GamePlayContext : public common::BaseContext {
public:
    explicit GamePlayContext(ioc::ContextView* view = nullptr) : BaseContext(view) {}

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::game::v2
