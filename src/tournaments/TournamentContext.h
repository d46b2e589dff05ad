#pragma once
// The tournament module's context: its signals, seven commands, the screen's and the create form's
// mediators and the service, none shared with other contexts.

#include "common/BaseContext.h"

namespace com::tarnwickgames::tournaments::v2 {

class TournamentContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::tournaments::v2
