#pragma once
// The achievement missions module's context. The request and answer signals and the service are
// shared with every context (bound again, replacing any earlier binding, each time the module wakes).

#include "common/BaseContext.h"

namespace com::tarnwickgames::achievementMissions::v2 {

class AchievementMissionContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::achievementMissions::v2
