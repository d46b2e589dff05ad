#pragma once
// The injection binder of a context: keys are types, values are instances or recipes.
//
// A class that needs collaborators declares `void inject(ioc::Injector&)` and asks for
// them there; an optional `void postConstruct()` runs after injection.
//
//   injector.bind<IPlayerService>().to<PlayerService>().toSingleton().crossContext();
//   injector.bind<IMatchData>().toValue(std::make_shared<MatchData>()).crossContext();
//   injector.bind<LoginResponseSignal>().toSingleton();
//   auto service = injector.get<IPlayerService>();
//
// A context resolves its own bindings first, then the shared (cross-context) ones,
// which the first context of the run holds.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "ioc/InjectionError.h"
#include "ioc/TypeName.h"

namespace ioc {

class Injector;

template <class T>
concept Injectable = requires(T& t, Injector& in) { t.inject(in); };

template <class T>
concept PostConstructible = requires(T& t) { t.postConstruct(); };

// Runs the injection hooks of a freshly made object.
template <class T>
void injectInto(T& object, Injector& injector) {
    if constexpr (Injectable<T>) object.inject(injector);
    if constexpr (PostConstructible<T>) object.postConstruct();
}

namespace detail {

struct Binding {
    std::type_index key;  // named (demangled) only when a message needs it
    // Makes a new, injected instance, already cast to the key type.
    std::function<std::shared_ptr<void>(Injector&)> make;
    // Injects a value that was bound ready-made, on its first resolution.
    std::function<void(Injector&)> injectValue;
    std::shared_ptr<void> instance;
    bool singleton = false;
    bool shared = false;
    bool creating = false;
    Injector* owner = nullptr;
};

}  // namespace detail

template <class Key>
class BindingBuilder;

class Injector {
public:
    Injector() = default;
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;
    ~Injector();

    // Starts a binding of Key; an existing own binding of Key is replaced.
    template <class Key>
    BindingBuilder<Key> bind();

    // Removes the binding of Key from this context; a shared key is removed for every context.
    template <class Key>
    void unbind() {
        unbind(std::type_index(typeid(Key)));
    }
    void unbind(std::type_index key);

    // The instance bound to Key; throws InjectionError naming Key when nothing provides it.
    template <class Key>
    std::shared_ptr<Key> get() {
        return std::static_pointer_cast<Key>(resolve(std::type_index(typeid(Key))));
    }

    // Like get, but an absent binding reads as nullptr (creation errors still throw).
    template <class Key>
    std::shared_ptr<Key> tryGet() {
        if (!has<Key>()) return nullptr;
        return get<Key>();
    }

    template <class Key>
    bool has() const {
        return find(std::type_index(typeid(Key))) != nullptr;
    }

    // Resolves every binding (own and, for the first context, shared) and returns one
    // line per failure; empty means every binding can be built.
    std::vector<std::string> validate();

    // Where shared bindings live: the first context's injector. Set by the context.
    void setSharedStore(Injector* store) { sharedStore_ = store; }
    Injector* sharedStore() const { return sharedStore_; }

    // Internal: used by BindingBuilder.
    detail::Binding& own(std::type_index key);
    detail::Binding& share(detail::Binding& binding);

private:
    std::shared_ptr<void> resolve(std::type_index key);
    std::shared_ptr<void> instantiate(detail::Binding& binding);
    detail::Binding* find(std::type_index key) const;

    using Map = std::unordered_map<std::type_index, std::unique_ptr<detail::Binding>>;
    Map own_;
    Map shared_;  // filled only in the first context's injector
    Injector* sharedStore_ = nullptr;
};

// Fluent completion of one binding.
template <class Key>
class BindingBuilder {
public:
    BindingBuilder(Injector& injector, detail::Binding& binding) : injector_(injector), binding_(&binding) {}

    // Key is made as an instance of Impl (a fresh one per injection unless toSingleton()).
    template <class Impl>
    BindingBuilder& to() {
        static_assert(std::is_base_of_v<Key, Impl> || std::is_same_v<Key, Impl>, "Impl must derive from Key");
        binding_->make = [](Injector& in) -> std::shared_ptr<void> {
            auto object = std::make_shared<Impl>();
            injectInto(*object, in);
            return std::static_pointer_cast<void>(std::shared_ptr<Key>(std::move(object)));
        };
        return *this;
    }

    // Makes the binding hand out one instance, created on first injection.
    BindingBuilder& toSingleton() {
        if constexpr (!std::is_abstract_v<Key> && std::is_default_constructible_v<Key>) {
            if (!binding_->make) to<Key>();
        }
        binding_->singleton = true;
        return *this;
    }

    // Binds a ready-made object; it is injected when first resolved.
    template <class Impl>
    BindingBuilder& toValue(std::shared_ptr<Impl> value) {
        static_assert(std::is_base_of_v<Key, Impl> || std::is_same_v<Key, Impl>, "value must derive from Key");
        binding_->singleton = true;
        binding_->make = nullptr;
        binding_->instance = std::static_pointer_cast<void>(std::shared_ptr<Key>(value));
        binding_->injectValue = [raw = value.get()](Injector& in) { injectInto(*raw, in); };
        return *this;
    }

    // Shares the binding with every context of the run (held by the first context).
    BindingBuilder& crossContext() {
        binding_ = &injector_.share(*binding_);
        return *this;
    }

private:
    Injector& injector_;
    detail::Binding* binding_;
};

template <class Key>
BindingBuilder<Key> Injector::bind() {
    detail::Binding& binding = own(std::type_index(typeid(Key)));
    binding.make = nullptr;
    if constexpr (!std::is_abstract_v<Key> && std::is_default_constructible_v<Key>) {
        // A concrete key bound to nothing else makes itself.
        BindingBuilder<Key>(*this, binding).template to<Key>();
    }
    return BindingBuilder<Key>(*this, binding);
}

}  // namespace ioc
