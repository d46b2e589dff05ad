#pragma once
// The statistics module's context: its two signals, the request command, the screen's mediator and
// the service, none shared with other contexts.

#include "common/BaseContext.h"

namespace com::tarnwickgames::profile::v2 {

class ProfileContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::profile::v2
