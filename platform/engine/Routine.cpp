/*
 * Connects coroutines to the scheduler: when a routine suspends, its awaitable records in the
 * promise what it waits for and in which frame the wait began, and the scheduler later reads that
 * record to decide on the resume. Awaiting a child routine becomes a Condition wait on a flag that
 * the scheduler sets when the child ends. The functions at the end only fill in awaitables.
 */
#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/Behaviour.h"
#include "engine/Runtime.h"
#include "log/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrows the exception in flight so the catch clauses can tell its type. Afterwards the
        // coroutine goes on to final_suspend, so the scheduler finds it done and cleans up as
        // after a normal end.
        throw;
    } catch (const std::exception& e) {
        logging::error(std::string("A routine failed and was stopped: ") + e.what());
    } catch (...) {
        logging::error("A routine failed with an unknown exception and was stopped");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool RoutineChildAwaiter::await_suspend(Routine::Handle parent) {
    Behaviour* owner = parent.promise().owner;
    if (!owner) return false;
    auto done = std::make_shared<bool>(false);
    owner->runtime().routines().start(*owner, std::move(child), done);
    // The child has already run to its first wait; if it ended there, false lets the parent carry
    // on in the same frame.
    if (*done) return false;
    RoutineWait& wait = parent.promise().wait;
    wait = RoutineWait{};
    wait.kind = RoutineWait::Kind::Condition;
    wait.sinceFrame = owner->runtime().time().frameCount();
    wait.condition = [done] { return *done; };
    return true;
}

bool RoutineAwaitable::await_ready() const {
    if (kind != RoutineWait::Kind::Condition) return false;
    // A null condition counts as met, so the routine does not suspend.
    return !condition || condition();
}

void RoutineAwaitable::await_suspend(Routine::Handle h) const {
    RoutineWait& wait = h.promise().wait;
    Runtime& runtime = h.promise().owner ? h.promise().owner->runtime() : Runtime::current();
    wait = RoutineWait{};
    wait.kind = kind;
    wait.sinceFrame = runtime.time().frameCount();
    wait.sinceEndOfFrame = runtime.routines().inEndOfFrame();
    if (kind == RoutineWait::Kind::ScaledTime) wait.until = runtime.time().time() + seconds;
    if (kind == RoutineWait::Kind::RealTime) wait.until = runtime.time().unscaledTime() + seconds;
    wait.condition = condition;
}

RoutineAwaitable nextFrame() { return {RoutineWait::Kind::NextFrame, 0.0, {}}; }

RoutineAwaitable seconds(float s) { return {RoutineWait::Kind::ScaledTime, static_cast<double>(s), {}}; }

RoutineAwaitable realSeconds(float s) { return {RoutineWait::Kind::RealTime, static_cast<double>(s), {}}; }

RoutineAwaitable endOfFrame() { return {RoutineWait::Kind::EndOfFrame, 0.0, {}}; }

RoutineAwaitable until(std::function<bool()> condition) {
    return {RoutineWait::Kind::Condition, 0.0, std::move(condition)};
}

RoutineAwaitable until(std::shared_ptr<AsyncOperation> operation) {
    return until([op = std::move(operation)] { return !op || op->isDone(); });
}

}  // namespace engine
