#pragma once
// The matchmaking module's context, created by the module's bootstrap in the main-menu scene:
// the module's signals, its commands and its service, none shared with other contexts.

#include "common/BaseContext.h"

namespace com::tarnwickgames::matchmaking {

class MatchMakingContext : public common::BaseContext {
public:
    explicit MatchMakingContext(ioc::ContextView* view = nullptr) : BaseContext(view) {}

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::matchmaking
