#pragma once
// The custom offers module's context: its signals and the service, shared with every context (the
// root's list request signal is kept, so the root's command still hears it), the purchase command
// and the panel's mediator.

#include "common/BaseContext.h"

namespace com::tarnwickgames::customoffers {

class CustomOffersContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::customoffers
