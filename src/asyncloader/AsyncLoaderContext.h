#pragma once
// The older loader's context: mediates its loading screen; the request signals are the root's.

#include "common/BaseContext.h"

namespace com::tarnwickgames::asyncloader {

class AsyncLoaderContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::asyncloader
