#pragma once
// Keeps the runtime's suspended routines and resumes them in the frame steps they wait for.

#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starts the routine on `owner` and runs it to its first wait. `done` (optional) is set
    // when it ends or is stopped.
    RoutineId start(Behaviour& owner, Routine routine, std::shared_ptr<bool> done = {});
    void stop(RoutineId id);
    void stopAll(Behaviour& owner);

    // Resumes routines whose wait is over; `endOfFrame` selects the end-of-frame waits.
    void resume(bool endOfFrame);
    bool inEndOfFrame() const { return inEndOfFrame_; }
    std::size_t size() const;

private:
    struct Entry {
        RoutineId id;
        Routine::Handle handle;
        Behaviour* owner = nullptr;
        std::shared_ptr<bool> done;
        bool running = false;
        bool stopRequested = false;
    };
    bool ready(const Entry& e, bool endOfFrame) const;
    void run(Entry& e);
    void finish(Entry& e);
    void compact();

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t lastId_ = 0;
    bool inEndOfFrame_ = false;
    bool needsCompaction_ = false;
};

}  // namespace engine
