#pragma once
// The connectivity module's context: the poller, the popup and the module's own signals.

#include "common/BaseContext.h"

namespace com::tarnwickgames::internethandler {

class InternetHandlerContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::internethandler
