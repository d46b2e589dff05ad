#pragma once
// The banner module's context: only mediates the banner.

#include "common/BaseContext.h"

namespace com::tarnwickgames::notification {

class NotificationContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::notification
