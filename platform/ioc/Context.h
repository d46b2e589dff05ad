#pragma once
// A module context: an injection binder, a mediation binder and a command binder.
//
// Creation runs, in order: addCoreComponents, instantiateCoreComponents, mapBindings,
// postBindings, launch. C++ cannot call a derived override from a base constructor,
// so contexts are made with ioc::makeContext<T>(...), which constructs and then starts
// the context, all inside that one call.
//
// The first context of the run holds the shared (cross-context) bindings; every later
// context resolves its own bindings first, then the shared ones.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ioc/CommandBinder.h"
#include "ioc/Injector.h"
#include "ioc/MediationBinder.h"

namespace ioc {

class ContextView;

class Context {
public:
    explicit Context(ContextView* view = nullptr);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    virtual ~Context();

    Injector& injectionBinder() { return injector_; }
    MediationBinder& mediationBinder() { return *mediationBinder_; }
    CommandBinder& commandBinder() { return *commandBinder_; }
    ContextView* contextView() const { return view_; }

    // The oldest context still alive; nullptr when there is none.
    static Context* first();
    bool isFirst() const { return first() == this; }

    // Runs the start-up steps; called by makeContext.
    void start();
    bool started() const { return started_; }

    // Every binding, command and mediator that cannot be built, one line each.
    std::vector<std::string> validate();

protected:
    // Binds the framework's own roles (the context, the binders) into the injector.
    virtual void addCoreComponents();
    // Creates the binders.
    virtual void instantiateCoreComponents();
    // The module's bindings.
    virtual void mapBindings() {}
    virtual void postBindings() {}
    // Starts the module's work.
    virtual void launch() {}

private:
    ContextView* view_;
    Injector injector_;
    std::unique_ptr<MediationBinder> mediationBinder_;
    std::unique_ptr<CommandBinder> commandBinder_;
    bool started_ = false;
};

// Constructs a context and runs its start-up steps.
template <class C, class... A>
std::unique_ptr<C> makeContext(A&&... args) {
    auto context = std::make_unique<C>(std::forward<A>(args)...);
    context->start();
    return context;
}

}  // namespace ioc
