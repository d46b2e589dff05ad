#pragma once
// The splash module's context: mediates the overlay and keeps a login panel signal of its own.

#include "common/BaseContext.h"

namespace com::tarnwickgames::spalsh {

class SplashContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::spalsh
