#pragma once
// The base of every module context: signals start commands, and the signal's arguments reach
// the command's execute.

#include "ioc/Context.h"

namespace com::tarnwickgames::common {

class BaseContext : public ioc::Context {
public:
    explicit BaseContext(ioc::ContextView* view) : ioc::Context(view) {}

protected:
    // The framework's command binder is already the signal-to-command binder; the step is kept
    // so that every module context starts the same way.
    void addCoreComponents() override { ioc::Context::addCoreComponents(); }
};

}  // namespace com::tarnwickgames::common
