#pragma once
// The session-expiry module's context: only mediates its panel.

#include "common/BaseContext.h"

namespace com::tarnwickgames::sessionExpire::v2 {

class SessionExpiredContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::sessionExpire::v2
