#pragma once
// The first-generation match screen's context: its signals, commands, views and its own match service.
// The match records and the root signals come from the root context.

#include "common/BaseContext.h"

namespace com::tarnwickgames::game {

class GamePlayContext : public common::BaseContext {
public:
    explicit GamePlayContext(ioc::ContextView* view = nullptr) : BaseContext(view) {}

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::game
