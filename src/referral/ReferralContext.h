#pragma once
// The referral module's context: the data signal and the service shared with every context, the
// request signal and its command, the panel's mediator.

#include "common/BaseContext.h"

namespace com::tarnwickgames::referral {

class ReferralContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::referral
