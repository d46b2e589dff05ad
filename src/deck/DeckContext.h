#pragma once
// The deck screen's context: only pairs its three views with their mediators. The deck's signals,
// commands and service are the root context's, shared with every context.

#include "common/BaseContext.h"

namespace com::tarnwickgames::deck {

class DeckContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::deck
