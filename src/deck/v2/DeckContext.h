#pragma once
// The second deck screen's context: pairs its view and its card views with their mediators, nothing else.

#include "common/BaseContext.h"

namespace com::tarnwickgames::deck::v2 {

class DeckContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::deck::v2
