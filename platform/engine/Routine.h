#pragma once
// Routines: C++20 coroutines that run on a behaviour across frames.
//
//     engine::Routine blink(Image& image) {
//         for (;;) { image.setEnabled(!image.enabled()); co_await engine::seconds(0.5f); }
//     }
//     behaviour.startRoutine(blink(image));
//
// Starting runs the body at once up to its first wait. A routine that waits resumes no earlier
// than the next frame. It is stopped (its frame destroyed, locals released) when its behaviour
// is disabled, deactivated or destroyed, or by stopRoutine.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;
class AsyncOperation;

// Identifies a started routine; pass it to Behaviour::stopRoutine.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Nothing, NextFrame, EndOfFrame, ScaledTime, RealTime, Condition };
    Kind kind = Kind::Nothing;
    double until = 0.0;          // ScaledTime / RealTime: the clock value to reach
    long long sinceFrame = 0;    // the frame in which the wait began
    bool sinceEndOfFrame = false;  // the wait began during that frame's end-of-frame step
    std::function<bool()> condition;
};

struct RoutineChildAwaiter;

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Behaviour* owner = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // A routine that throws ends; the failure is logged.
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle release() noexcept {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine from another routine starts it on the same behaviour and waits
    // until it has finished (or was stopped).
    RoutineChildAwaiter operator co_await() &&;

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct RoutineChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};

inline RoutineChildAwaiter Routine::operator co_await() && { return RoutineChildAwaiter{std::move(*this)}; }

// Awaitable of one wait kind; made by the functions below.
struct RoutineAwaitable {
    RoutineWait::Kind kind;
    double seconds = 0.0;
    std::function<bool()> condition;

    bool await_ready() const;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after the per-frame updates.
RoutineAwaitable nextFrame();
// Resumes in the first frame whose scaled time is `s` seconds past now.
RoutineAwaitable seconds(float s);
// Resumes in the first frame whose unscaled time is `s` seconds past now.
RoutineAwaitable realSeconds(float s);
// Resumes at the end of the frame, after the late updates.
RoutineAwaitable endOfFrame();
// Resumes at once when `condition` holds, else in the first later frame in which it does.
RoutineAwaitable until(std::function<bool()> condition);
// Resumes once the asynchronous operation is done.
RoutineAwaitable until(std::shared_ptr<AsyncOperation> operation);

}  // namespace engine
