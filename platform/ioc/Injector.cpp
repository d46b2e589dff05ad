/*
 * Stores bindings by type and turns a key into an object. A lookup tries own_ first and then
 * shared_ of the shared store. instantiate() returns the cached instance or runs the binding's
 * recipe, whose injection hook can ask for further keys and so re-enter resolve(). Missing keys,
 * empty bindings and cycles are thrown as InjectionError, which validate() collects as text.
 */
#include "ioc/Injector.h"

#include "log/Log.h"

namespace ioc {

Injector::~Injector() = default;

detail::Binding& Injector::own(std::type_index key) {
    auto binding = std::make_unique<detail::Binding>(detail::Binding{key, {}, {}, {}, false, false, false, this});
    // The map holds pointers, so a Binding keeps its address when the map rehashes; the builder
    // depends on that.
    auto& slot = own_[key];
    slot = std::move(binding);
    return *slot;
}

// Moves ownership from own_ to the store's shared_ map, replacing a shared binding of the same
// key. The Binding object itself stays where it is on the heap. It must still be in own_, because
// the find result is used unchecked.
detail::Binding& Injector::share(detail::Binding& binding) {
    Injector* store = sharedStore_ != nullptr ? sharedStore_ : this;
    auto it = own_.find(binding.key);
    std::unique_ptr<detail::Binding> moved = std::move(it->second);
    own_.erase(it);
    moved->shared = true;
    moved->owner = store;
    auto& slot = store->shared_[moved->key];
    slot = std::move(moved);
    return *slot;
}

void Injector::unbind(std::type_index key) {
    // When both maps hold the key, only the own binding goes, and later lookups see the shared
    // one.
    if (own_.erase(key) > 0) return;
    Injector* store = sharedStore_ != nullptr ? sharedStore_ : this;
    store->shared_.erase(key);
}

detail::Binding* Injector::find(std::type_index key) const {
    if (auto it = own_.find(key); it != own_.end()) return it->second.get();
    const Injector* store = sharedStore_ != nullptr ? sharedStore_ : this;
    if (auto it = store->shared_.find(key); it != store->shared_.end()) return it->second.get();
    return nullptr;
}

std::shared_ptr<void> Injector::resolve(std::type_index key) {
    detail::Binding* binding = find(key);
    if (binding == nullptr) {
        throw InjectionError("no binding for " + typeName(key));
    }
    return instantiate(*binding);
}

std::shared_ptr<void> Injector::instantiate(detail::Binding& binding) {
    if (binding.singleton && binding.instance) {
        if (binding.injectValue) {
            // Clear first: a value that asks for itself while being injected gets the instance.
            auto injectValue = std::move(binding.injectValue);
            // A moved-from std::function has an unspecified state, so it is emptied explicitly to
            // keep the injection from running twice.
            binding.injectValue = nullptr;
            injectValue(*binding.owner);
        }
        return binding.instance;
    }
    if (!binding.make) {
        throw InjectionError("binding of " + typeName(binding.key) + " names no class or value");
    }
    // If A asks for B and B asks for A, the second request for A finds the flag still set and
    // throws instead of recursing without end.
    if (binding.creating) {
        throw InjectionError("circular dependency while creating " + typeName(binding.key));
    }
    binding.creating = true;
    std::shared_ptr<void> object;
    try {
        // Shared singletons are injected from the context that holds them.
        Injector& from = binding.shared ? *binding.owner : *this;
        object = binding.make(from);
    } catch (...) {
        // Without this reset, a later attempt after a failed build would be reported as a circular
        // dependency.
        binding.creating = false;
        throw;
    }
    binding.creating = false;
    if (binding.singleton) binding.instance = object;
    return object;
}

std::vector<std::string> Injector::validate() {
    std::vector<std::string> problems;
    auto check = [&](Map& map) {
        // Pointers are gathered first because a hook that binds a type during the check could
        // rehash the map and invalidate its iterators.
        std::vector<detail::Binding*> bindings;
        for (auto& [key, binding] : map) bindings.push_back(binding.get());
        for (detail::Binding* binding : bindings) {
            try {
                instantiate(*binding);
            } catch (const InjectionError& e) {
                problems.push_back(typeName(binding->key) + ": " + e.what());
            }
        }
    };
    check(own_);
    // Shared bindings are checked only by the injector that holds them, so later contexts do not
    // report them again.
    if (sharedStore_ == nullptr || sharedStore_ == this) check(shared_);
    return problems;
}

}  // namespace ioc
