#pragma once
// The scene loader's context: shares the scene request signal, keeps its completion signals
// and commands to itself.

#include "common/BaseContext.h"

namespace com::tarnwickgames::async {

class AsyncContext : public common::BaseContext {
public:
    using common::BaseContext::BaseContext;

protected:
    void mapBindings() override;
};

}  // namespace com::tarnwickgames::async
