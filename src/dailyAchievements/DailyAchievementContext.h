#pragma once
// The daily missions module's context: its signals, commands, the panel's mediator and the service,
// none shared with other contexts.

#include "common/BaseContext.h"

namespace com::tarnwickgames::dailyAchievements::v2 {

class DailyAchievementContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::dailyAchievements::v2
