#pragma once
// The signal-to-command binder of a context.
//
//   commands.bind<InitializeRequestsSignal>().to<LoginCommand>().to<GetPlayerInfoCommand>().inSequence();
//   commands.bind<GetPlayerInfoRequestSignal>().to<GetPlayerInfoCommand>().pooled();
//
// Each dispatch of the signal makes (or takes from the pool) a command, injects it and runs
// execute with the signal's arguments. A command that cannot be built is logged and ends
// without effect; the dispatch goes on for the other listeners.

#include <memory>
#include <string>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ioc/Command.h"
#include "ioc/Injector.h"
#include "ioc/Signal.h"

namespace ioc {

class CommandBinder;

namespace detail {

// One command class of a binding, with its pool.
struct CommandEntry {
    std::type_index type;  // the command class, named only in messages
    std::function<std::shared_ptr<CommandBase>()> make;
    std::vector<std::shared_ptr<CommandBase>> pool;
};

struct CommandBindingState {
    std::type_index signal{typeid(void)};
    std::vector<CommandEntry> entries;
    bool sequence = false;
    bool pooled = false;
    bool once = false;
    ScopedListener listener;
    // Runs entry `index` with the saved arguments (type-erased per signal).
    std::function<void(CommandBase&, const std::shared_ptr<void>&)> execute;
};

}  // namespace detail

template <class S>
class CommandBindingBuilder {
public:
    CommandBindingBuilder(CommandBinder& binder, std::shared_ptr<detail::CommandBindingState> state)
        : binder_(binder), state_(std::move(state)) {}

    // Adds a command class; several classes run together, or one after another with inSequence().
    template <class C>
    CommandBindingBuilder& to() {
        static_assert(std::is_base_of_v<detail::CommandWithArgs<SignalArgs<S>>, C>,
                      "the command must take the signal's arguments");
        state_->entries.push_back({std::type_index(typeid(C)), [] { return std::make_shared<C>(); }, {}});
        return *this;
    }
    // The second command starts only after the first ended without failing.
    CommandBindingBuilder& inSequence() {
        state_->sequence = true;
        return *this;
    }
    // Finished commands are kept and reused by later dispatches.
    CommandBindingBuilder& pooled() {
        state_->pooled = true;
        return *this;
    }
    // The binding goes away after its first dispatch.
    CommandBindingBuilder& once() {
        state_->once = true;
        return *this;
    }

private:
    CommandBinder& binder_;
    std::shared_ptr<detail::CommandBindingState> state_;
};

class CommandBinder {
public:
    explicit CommandBinder(Injector& injector) : injector_(injector) {}
    CommandBinder(const CommandBinder&) = delete;
    CommandBinder& operator=(const CommandBinder&) = delete;
    ~CommandBinder();

    // Binds the signal S (resolved from the context, bound there as one instance when absent).
    template <class S>
    CommandBindingBuilder<S> bind();

    // Removes every command binding of S.
    template <class S>
    void unbind() {
        bindings_.erase(std::type_index(typeid(S)));
    }

    // Commands that are still running (retained).
    std::size_t runningCount() const { return running_.size(); }

    // Builds and injects one command of every binding; one line per failure.
    std::vector<std::string> validate();

private:
    void start(const std::shared_ptr<detail::CommandBindingState>& state, std::shared_ptr<void> args,
               std::size_t index);
    void finished(const std::shared_ptr<detail::CommandBindingState>& state, std::size_t index,
                  const std::shared_ptr<CommandBase>& command, const std::shared_ptr<void>& args, bool failed);

    Injector& injector_;
    std::unordered_map<std::type_index, std::shared_ptr<detail::CommandBindingState>> bindings_;
    std::unordered_map<CommandBase*, std::shared_ptr<CommandBase>> running_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <class S>
CommandBindingBuilder<S> CommandBinder::bind() {
    static_assert(SignalType<S>, "commands are bound to signals");
    if (!injector_.has<S>()) injector_.bind<S>().toSingleton();
    std::shared_ptr<S> signal = injector_.get<S>();

    auto state = std::make_shared<detail::CommandBindingState>();
    state->signal = std::type_index(typeid(S));
    using Args = SignalArgs<S>;
    state->execute = [](CommandBase& command, const std::shared_ptr<void>& args) {
        auto& typed = static_cast<detail::CommandWithArgs<Args>&>(command);
        std::apply([&typed](const auto&... a) { typed.execute(a...); }, *std::static_pointer_cast<Args>(args));
    };
    std::weak_ptr<detail::CommandBindingState> weak = state;
    state->listener = signal->scoped([this, weak](const auto&... a) {
        auto bound = weak.lock();
        if (!bound) return;
        auto args = std::make_shared<Args>(a...);
        if (bound->once) unbind<S>();
        if (bound->sequence) {
            start(bound, std::move(args), 0);
        } else {
            for (std::size_t i = 0; i < bound->entries.size(); ++i) start(bound, args, i);
        }
    });
    bindings_.insert_or_assign(state->signal, state);
    return CommandBindingBuilder<S>(*this, state);
}

}  // namespace ioc
