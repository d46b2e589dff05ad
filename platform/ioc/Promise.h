#pragma once
// One-shot promises: a producer completes it once, every consumer hears the value once.

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "log/Log.h"

namespace ioc {

// Copies share one state. A handler added after completion runs at once with the value.
template <class... T>
class Promise {
public:
    using Handler = std::function<void(const T&...)>;

    Promise() : state_(std::make_shared<State>()) {}

    Promise& then(Handler handler) {
        if (state_->value) {
            std::apply(handler, *state_->value);
        } else {
            state_->handlers.push_back(std::move(handler));
        }
        return *this;
    }

    // Completes the promise; a second completion is ignored and logged.
    void dispatch(T... value) {
        if (state_->value) {
            logging::warn("promise completed twice; the second value is ignored");
            return;
        }
        state_->value.emplace(std::move(value)...);
        auto handlers = std::move(state_->handlers);
        state_->handlers.clear();
        for (auto& h : handlers) std::apply(h, *state_->value);
    }

    bool done() const { return state_->value.has_value(); }

private:
    struct State {
        std::optional<std::tuple<T...>> value;
        std::vector<Handler> handlers;
    };
    std::shared_ptr<State> state_;
};

}  // namespace ioc
