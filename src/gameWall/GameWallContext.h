#pragma once
// The game wall's context: its six signals, its three commands, the screen's mediator and
// IGameWallService, all its own.

#include "common/BaseContext.h"

namespace com::tarnwickgames::gameWall {

class GameWallContext : public common::BaseContext {
public:
    using BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::gameWall
