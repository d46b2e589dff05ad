/*
 * Gives registered views their mediators and takes them away again. Registration makes, injects
 * and registers the mediator before its declared listeners attach; removal runs onRemove before
 * they detach. mediators_ owns the mediators, while a view holds only a bare pointer.
 */
#include "ioc/MediationBinder.h"

#include "ioc/Context.h"
#include "ioc/Injector.h"
#include "log/Log.h"

namespace ioc {

MediationBinder::~MediationBinder() {
    auto mediators = std::move(mediators_);
    mediators_.clear();
    for (auto& [view, mediator] : mediators) {
        if (mediator) {
            mediator->onRemove();
            mediator->detachDeclared();
        }
        // A view that outlives the context would otherwise call into the destroyed binder from its
        // destructor.
        view->context_ = nullptr;
        view->mediator_ = nullptr;
    }
}

void MediationBinder::registerView(View& view) {
    if (mediators_.contains(&view)) return;
    // Every registered view is tracked, so it can be told when the context goes.
    auto& slot = mediators_[&view];
    // Matches the exact class: a class derived from a bound view needs its own pair.
    auto pair = pairs_.find(std::type_index(typeid(view)));
    if (pair == pairs_.end()) return;
    std::unique_ptr<Mediator> mediator = pair->second.make();
    mediator->view_ = &view;
    try {
        mediator->inject(injector_);
    } catch (const InjectionError& e) {
        logging::error("cannot build " + typeName(pair->second.mediator) + ": " + e.what());
        // The slot stays null, so the view is still tracked but has no mediator.
        return;
    }
    Mediator* raw = mediator.get();
    view.mediator_ = raw;
    slot = std::move(mediator);
    raw->onRegister();
    try {
        raw->attachDeclared(injector_);
    } catch (const InjectionError& e) {
        logging::error(typeName(pair->second.mediator) + " listens to a signal nothing binds: " + e.what());
    }
}

void MediationBinder::removeView(View& view) {
    auto it = mediators_.find(&view);
    if (it == mediators_.end()) return;
    std::unique_ptr<Mediator> mediator = std::move(it->second);
    // Erased before the hook runs, so a nested removal of the same view returns early.
    mediators_.erase(it);
    view.mediator_ = nullptr;
    if (mediator) {
        mediator->onRemove();
        mediator->detachDeclared();
    }
}

std::vector<std::string> MediationBinder::validate() {
    std::vector<std::string> problems;
    for (auto& [key, pair] : pairs_) {
        // This trial mediator has no view, so inject() must not use view().
        auto mediator = pair.make();
        try {
            mediator->inject(injector_);
        } catch (const InjectionError& e) {
            problems.push_back(typeName(pair.mediator) + ": " + e.what());
        }
    }
    return problems;
}

}  // namespace ioc
