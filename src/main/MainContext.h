#pragma once
// The root context: created first, kept for the whole run, and the holder of every signal,
// model and service that more than one module shares.

#include "common/BaseContext.h"

#include <memory>

#include "main/ProgressSaveNotice.h"

namespace com::tarnwickgames::main {

class MainContext : public common::BaseContext {
public:
    explicit MainContext(ioc::ContextView* view) : BaseContext(view) {}

    void v2_Bindings();

protected:
    void mapBindings() override;
    void launch() override;

private:
    std::unique_ptr<ProgressSaveNotice> progressSaveNotice_;
};

}  // namespace com::tarnwickgames::main
