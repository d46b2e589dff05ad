#pragma once
// The hint packs module's context: its signals and commands, the panel's mediator, and the service,
// which every context shares.

#include "common/BaseContext.h"

namespace com::tarnwickgames::hints::v2 {

class HintsContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::hints::v2
