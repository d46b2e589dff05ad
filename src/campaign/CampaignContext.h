#pragma once
// The campaign module's context: its signals, commands, the two panels' mediators and the service,
// none shared with other contexts.

#include "common/BaseContext.h"

namespace com::tarnwickgames::campaign::v2 {

class CampaignContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::campaign::v2
