#pragma once
// The mediation binder of a context: pairs view classes with mediator classes.
//
//   mediation.bind<FallBackView>().to<FallBackMediator>();

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "ioc/Mediator.h"
#include "ioc/TypeName.h"
#include "ioc/View.h"

namespace ioc {

class Injector;

class MediationBinder {
public:
    explicit MediationBinder(Injector& injector) : injector_(injector) {}
    MediationBinder(const MediationBinder&) = delete;
    MediationBinder& operator=(const MediationBinder&) = delete;
    ~MediationBinder();

    template <class V>
    class Builder {
    public:
        explicit Builder(MediationBinder& binder) : binder_(binder) {}
        template <class M>
        Builder& to() {
            static_assert(std::is_base_of_v<Mediator, M>, "mediators derive from ioc::Mediator");
            binder_.pairs_.insert_or_assign(std::type_index(typeid(V)),
                                            Pair{std::type_index(typeid(M)), [] { return std::make_unique<M>(); }});
            return *this;
        }

    private:
        MediationBinder& binder_;
    };

    template <class V>
    Builder<V> bind() {
        static_assert(std::is_base_of_v<View, V>, "views derive from ioc::View");
        return Builder<V>(*this);
    }
    template <class V>
    void unbind() {
        pairs_.erase(std::type_index(typeid(V)));
    }

    // Makes, injects and registers the mediator of `view` (none when its class is not bound).
    void registerView(View& view);
    // Runs the mediator's removal and destroys it.
    void removeView(View& view);
    // Views currently registered here, with or without a mediator.
    std::size_t viewCount() const { return mediators_.size(); }

    // Builds and injects one mediator of every pair; one line per failure.
    std::vector<std::string> validate();

private:
    struct Pair {
        std::type_index mediator;  // named only in messages
        std::function<std::unique_ptr<Mediator>()> make;
    };
    Injector& injector_;
    std::unordered_map<std::type_index, Pair> pairs_;
    std::unordered_map<View*, std::unique_ptr<Mediator>> mediators_;  // null: no mediator for that class
};

}  // namespace ioc
