/*
 * Runs contexts from construction to teardown and ties views to them. Constructing one adds it to
 * a process-wide list whose front entry holds the shared bindings; start() then creates the
 * binders and calls the module's hooks. The binders stay null until instantiateCoreComponents has
 * run, so views can register and validate() can be called only after that step. A registered View
 * keeps a bare pointer to its context and uses it to leave the mediation binder again.
 */
#include "ioc/Context.h"

#include <algorithm>

#include "ioc/View.h"
#include "log/Log.h"

namespace ioc {
namespace {

// Live contexts, oldest first. Single-threaded: all contexts live on the main thread.
std::vector<Context*>& liveContexts() {
    static std::vector<Context*> contexts;
    return contexts;
}

}  // namespace

Context::Context(ContextView* view) : view_(view) {
    auto& contexts = liveContexts();
    contexts.push_back(this);
    // The list already contains this context, so the front is never missing: with A made before B,
    // A gets its own injector as store and B gets A's.
    injector_.setSharedStore(&contexts.front()->injector_);
}

Context::~Context() {
    // Mediators go first: their removal hooks may still use injected objects.
    mediationBinder_.reset();
    commandBinder_.reset();
    auto& contexts = liveContexts();
    // Has to be read before the erase, which puts another context at the front.
    const bool wasFirst = !contexts.empty() && contexts.front() == this;
    std::erase(contexts, this);
    // With A, B and C alive and A ending, B and C both switch to B's injector, so neither keeps a
    // pointer into A.
    if (wasFirst) {
        // The shared bindings end with the first context; later contexts stand alone.
        for (Context* c : contexts) c->injector_.setSharedStore(&contexts.front()->injector_);
        if (!contexts.empty()) logging::warn("the first context ended before the others; shared bindings are gone");
    }
}

Context* Context::first() {
    auto& contexts = liveContexts();
    return contexts.empty() ? nullptr : contexts.front();
}

void Context::start() {
    if (started_) return;
    // Set before the steps run, so a hook that calls start() again returns at once.
    started_ = true;
    addCoreComponents();
    instantiateCoreComponents();
    mapBindings();
    postBindings();
    launch();
}

void Context::addCoreComponents() {
    // Non-owning handles: the context outlives everything it injects.
    injector_.bind<Context>().toValue(std::shared_ptr<Context>(this, [](Context*) {}));
}

void Context::instantiateCoreComponents() {
    mediationBinder_ = std::make_unique<MediationBinder>(injector_);
    commandBinder_ = std::make_unique<CommandBinder>(injector_);
    // The empty deleter leaves ownership with mediationBinder_; a normal shared_ptr would delete
    // the binder a second time.
    injector_.bind<MediationBinder>().toValue(std::shared_ptr<MediationBinder>(mediationBinder_.get(),
                                                                               [](MediationBinder*) {}));
    injector_.bind<CommandBinder>().toValue(std::shared_ptr<CommandBinder>(commandBinder_.get(),
                                                                           [](CommandBinder*) {}));
}

std::vector<std::string> Context::validate() {
    std::vector<std::string> problems = injector_.validate();
    for (auto& p : commandBinder_->validate()) problems.push_back(std::move(p));
    for (auto& p : mediationBinder_->validate()) problems.push_back(std::move(p));
    return problems;
}

View::~View() { unregister(); }

void View::registerWith(Context& context) {
    // A view belongs to one context at a time; registering again has no effect until unregister()
    // has run.
    if (context_ != nullptr) return;
    context_ = &context;
    context.mediationBinder().registerView(*this);
}

void View::unregister() {
    if (context_ == nullptr) return;
    Context* context = context_;
    // Cleared before the binder is called, so a removal hook that unregisters the same view finds
    // null and returns.
    context_ = nullptr;
    context->mediationBinder().removeView(*this);
}

ContextView::ContextView() = default;
ContextView::~ContextView() = default;

void ContextView::setContext(std::unique_ptr<Context> context) { context_ = std::move(context); }

}  // namespace ioc

