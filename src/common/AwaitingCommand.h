#pragma once
// The base of every command that waits for an answer: the guard that lets an answer reach only the
// run of a live command that asked for it, and the plain wait of the commands that show no spinner,
// check no session expiry and always end as a success (BackendCommand adds those steps).
//
//   class ReadyForGameCommand : public common::AwaitingCommand<GetReadyForGameSignal> {
//       void execute() override { awaitThenRelease(service->ReadyForGame(id), [](const auto&...) {}); }
//   };

#include <memory>
#include <utility>

#include "ioc/Command.h"
#include "ioc/Promise.h"

namespace com::tarnwickgames::common {

template <class S>
class AwaitingCommand : public ioc::Command<S> {
protected:
    // Retains the command until `answer` comes, runs `onAnswer` with it, then releases.
    template <class... Answer, class F>
    void awaitThenRelease(ioc::Promise<Answer...> answer, F onAnswer) {
        this->retain();
        answer.then(guard([this, onAnswer = std::move(onAnswer)](const Answer&... value) {
            onAnswer(value...);
            if (!this->ended()) this->release();
        }));
    }

    // Wraps an answer handler so that it runs only for this run of a live command, and keeps the
    // command alive while it runs (ending it may drop the binder's reference).
    template <class F>
    auto guard(F handler) {
        const unsigned run = ++run_;
        std::weak_ptr<ioc::CommandBase> self = this->weak_from_this();
        return [this, self, run, handler = std::move(handler)](const auto&... answer) {
            auto keep = self.lock();
            if (!keep || run != run_ || this->ended()) return;
            handler(answer...);
        };
    }

private:
    unsigned run_ = 0;  // a pooled command ignores answers meant for an earlier run
};

}  // namespace com::tarnwickgames::common
