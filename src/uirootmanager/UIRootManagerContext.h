#pragma once
// The UI root's context: shares the canvas signal and mediates the root view.

#include "common/BaseContext.h"

namespace com::tarnwickgames::uirootmanager {

class UIRootManagerContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::uirootmanager
