#pragma once
// The quests module's context: its five signals and the service, shared with every context; the
// list and claim commands; the panel's mediator.

#include "common/BaseContext.h"

namespace com::tarnwickgames::quests {

class QuestContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::quests
