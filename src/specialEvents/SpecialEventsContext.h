#pragma once
// The special events module's context: its two signals, the fetch command, the panel's mediator and
// the service, none shared with other contexts.

#include "common/BaseContext.h"

namespace com::tarnwickgames::specialEvents {

class SpecialEventsContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::specialEvents
