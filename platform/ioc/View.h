#pragma once
// The view side of mediation: a component that registers with a context and gets a mediator.
// The scene glue decides which context (the nearest bootstrap above, else the first context).

#include <memory>

namespace ioc {

class Context;
class Mediator;

class View {
public:
    View() = default;
    // A copy (a view instantiated from a template) starts unregistered.
    View(const View&) : View() {}
    View& operator=(const View&) = delete;
    virtual ~View();

    // Registers with `context`; its mediation binder makes the mediator, if the view's class has one.
    void registerWith(Context& context);
    // Removes the mediator (its onRemove runs) and leaves the context.
    void unregister();

    bool registered() const { return context_ != nullptr; }
    Context* context() const { return context_; }
    Mediator* mediator() const { return mediator_; }

private:
    friend class MediationBinder;
    Context* context_ = nullptr;
    Mediator* mediator_ = nullptr;
};

// A scene component that owns a context: the root of a module's views.
class ContextView {
public:
    ContextView();
    ContextView(const ContextView&) = delete;
    ContextView& operator=(const ContextView&) = delete;
    virtual ~ContextView();

    Context* context() const { return context_.get(); }
    void setContext(std::unique_ptr<Context> context);

private:
    std::unique_ptr<Context> context_;
};

}  // namespace ioc
