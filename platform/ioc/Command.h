#pragma once
// Commands: short-lived units of work started by a signal.
//
//   class LoginCommand : public ioc::Command<LoginRequestSignal> {
//   public:
//       void inject(ioc::Injector& in) override { service_ = in.get<IAuthenticationService>(); }
//       void execute(Login login) override { retain(); ... release(); }
//   };
//
// A command that returns from execute without retain() has finished. A retained one ends
// with release() (success) or fail(); a failure stops the rest of a sequence.

#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "ioc/Signal.h"

namespace ioc {

class Injector;

class CommandBase : public std::enable_shared_from_this<CommandBase> {
public:
    CommandBase() = default;
    CommandBase(const CommandBase&) = delete;
    CommandBase& operator=(const CommandBase&) = delete;
    virtual ~CommandBase() = default;

    // Asks for collaborators; runs before every execution (also for a pooled command).
    virtual void inject(Injector&) {}

    // Keeps the command alive after execute returns, until release() or fail().
    void retain() { retained_ = true; }
    // Ends the command as a success. After this call the command may be gone.
    void release() { end(false); }
    // Ends the command as a failure. After this call the command may be gone.
    void fail() { end(true); }

    bool retained() const { return retained_; }
    bool ended() const { return ended_; }
    bool failed() const { return failed_; }

protected:
    // Listens to a signal for as long as the command runs; the listener goes when the command ends.
    template <class S, class F>
    void listenOnce(S& signal, F&& handler) {
        subscriptions_.push_back(signal.scopedOnce(std::forward<F>(handler)));
    }
    template <class S, class F>
    void listen(S& signal, F&& handler) {
        subscriptions_.push_back(signal.scoped(std::forward<F>(handler)));
    }

private:
    friend class CommandBinder;

    void begin(std::function<void(bool failed)> onEnd) {
        retained_ = ended_ = failed_ = false;
        onEnd_ = std::move(onEnd);
    }
    void end(bool failed) {
        if (ended_) return;
        ended_ = true;
        failed_ = failed;
        subscriptions_.clear();
        if (auto onEnd = std::move(onEnd_)) {
            onEnd_ = nullptr;
            onEnd(failed);  // may destroy *this
        }
    }

    bool retained_ = false;
    bool ended_ = false;
    bool failed_ = false;
    std::function<void(bool)> onEnd_;
    std::vector<ScopedListener> subscriptions_;
};

namespace detail {

template <class Tuple>
class CommandWithArgs;

template <class... A>
class CommandWithArgs<std::tuple<A...>> : public CommandBase {
public:
    using Arguments = std::tuple<A...>;
    // Receives the arguments the signal was dispatched with.
    virtual void execute(A... args) = 0;
};

}  // namespace detail

// A command started by the signal S; its execute takes S's arguments.
template <class S>
class Command : public detail::CommandWithArgs<SignalArgs<S>> {
public:
    using Trigger = S;
};

}  // namespace ioc
