#pragma once
// Mediators: the only code that touches a view. Made by the mediation binder when a view registers.
//
//   class SplashMediator : public ioc::MediatorFor<SplashView> {
//   public:
//       void inject(ioc::Injector& in) override { ... }
//       void onRegister() override { listenTo<EnableSplashSignal>(&SplashMediator::onSplash); }
//       ...
//   };
//
// listenTo declarations attach after onRegister and detach when the mediator is removed.

#include <functional>
#include <memory>
#include <vector>

#include "ioc/Signal.h"

namespace ioc {

class Injector;
class View;

class Mediator {
public:
    Mediator() = default;
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;
    virtual ~Mediator() = default;

    virtual void inject(Injector&) {}
    // The view is registered and the mediator injected: add listeners here.
    virtual void onRegister() {}
    // The view is going away: remove what onRegister added.
    virtual void onRemove() {}

    View* viewBase() const { return view_; }

protected:
    // Declares that `handler` hears signal S while the mediator is registered.
    template <class S, class T, class R, class... P>
    void listenTo(R (T::*handler)(P...)) {
        T* self = static_cast<T*>(this);
        declared_.push_back([self, handler](Injector& in) {
            return getSignal<S>(in).scoped([self, handler](const auto&... args) { (self->*handler)(args...); });
        });
    }

private:
    friend class MediationBinder;
    template <class S>
    static S& getSignal(Injector& in);
    void attachDeclared(Injector& in) {
        // Declarations made inside a handler during attachment run on the next registration only.
        auto declared = std::move(declared_);
        declared_.clear();
        for (auto& attach : declared) attached_.push_back(attach(in));
    }
    void detachDeclared() { attached_.clear(); }

    View* view_ = nullptr;
    std::vector<std::function<ScopedListener(Injector&)>> declared_;
    std::vector<ScopedListener> attached_;
};

// A mediator of one view class.
template <class V>
class MediatorFor : public Mediator {
public:
    V& view() const { return *static_cast<V*>(viewBase()); }
};

}  // namespace ioc

#include "ioc/Injector.h"

template <class S>
S& ioc::Mediator::getSignal(Injector& in) {
    return *in.get<S>();
}
