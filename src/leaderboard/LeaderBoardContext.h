#pragma once
// The leaderboard module's context: its signals, the four commands, the screen's mediator and the
// service, none shared with other contexts.

#include "common/BaseContext.h"

namespace com::tarnwickgames::leaderboard::v2 {

class LeaderBoardContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::leaderboard::v2
