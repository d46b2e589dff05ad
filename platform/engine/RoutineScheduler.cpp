/*
 * Owns the coroutine frames of started routines and runs each one until it suspends, ends or is
 * stopped. Both start and resume go through run, and a routine that ended or was stopped goes
 * through finish, which destroys the frame and sets the done flag if there is one. finish only
 * empties the entry, since a loop may be walking entries_; compact removes the empty ones at the
 * end of resume.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Time.h"

namespace engine {
namespace {
// Float frame times summed in double drift by far less than this; it keeps a wait of
// 0.5 s over five frames of 0.1 s ending on the fifth frame.
constexpr double timeTolerance = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) {
        if (e->handle) e->handle.destroy();
    }
}

RoutineId RoutineScheduler::start(Behaviour& owner, Routine routine, std::shared_ptr<bool> done) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = RoutineId{++lastId_};
    entry->handle = h;
    entry->owner = &owner;
    entry->done = std::move(done);
    h.promise().owner = &owner;
    ++owner.routineCount_;
    // A routine may start others while it runs and so make entries_ reallocate. The Entry stays
    // put behind its unique_ptr, so this reference remains valid.
    Entry& ref = *entry;
    const RoutineId id = ref.id;
    entries_.push_back(std::move(entry));
    run(ref);
    return id;
}

void RoutineScheduler::run(Entry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.stopRequested || e.handle.done()) finish(e);
}

void RoutineScheduler::finish(Entry& e) {
    if (!e.handle) return;
    Routine::Handle h = e.handle;
    // Cleared before the frame is destroyed, so a stop issued by a local's destructor finds
    // nothing left to destroy.
    e.handle = {};
    if (e.owner) {
        --e.owner->routineCount_;
        e.owner = nullptr;
    }
    needsCompaction_ = true;
    h.destroy();
    if (e.done) *e.done = true;
}

void RoutineScheduler::stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e->id == id && e->handle) {
            if (e->running) {
                // Destroyed once it suspends; the owner may be going away meanwhile.
                if (e->owner) --e->owner->routineCount_;
                // With the owner cleared, finish will not lower routineCount_ a second time.
                e->owner = nullptr;
                e->handle.promise().owner = nullptr;
                e->stopRequested = true;
            } else {
                finish(*e);
            }
            return;
        }
    }
}

void RoutineScheduler::stopAll(Behaviour& owner) {
    // Goes by index because destroying a frame runs destructors, which may add entries.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.owner == &owner && e.handle) stop(e.id);
    }
}

bool RoutineScheduler::ready(const Entry& e, bool endOfFrame) const {
    const RoutineWait& w = e.handle.promise().wait;
    const long long frame = time_.frameCount();
    switch (w.kind) {
    case RoutineWait::Kind::Nothing: return !endOfFrame;
    case RoutineWait::Kind::NextFrame: return !endOfFrame && frame > w.sinceFrame;
    // A wait begun during the updates of frame 10 ends at the end of frame 10; one begun in that
    // frame's end-of-frame step has to wait for frame 11.
    case RoutineWait::Kind::EndOfFrame: return endOfFrame && (frame > w.sinceFrame || !w.sinceEndOfFrame);
    case RoutineWait::Kind::ScaledTime:
        return !endOfFrame && frame > w.sinceFrame && time_.time() + timeTolerance >= w.until;
    case RoutineWait::Kind::RealTime:
        return !endOfFrame && frame > w.sinceFrame && time_.unscaledTime() + timeTolerance >= w.until;
    case RoutineWait::Kind::Condition:
        return !endOfFrame && frame > w.sinceFrame && (!w.condition || w.condition());
    }
    return false;
}

void RoutineScheduler::resume(bool endOfFrame) {
    inEndOfFrame_ = endOfFrame;
    // The count is taken up front, so routines started during this pass are not examined until the
    // next one.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (!e.handle || e.running || e.stopRequested) continue;
        if (ready(e, endOfFrame)) run(e);
    }
    inEndOfFrame_ = false;
    compact();
}

void RoutineScheduler::compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->handle; }),
                   entries_.end());
}

std::size_t RoutineScheduler::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return static_cast<bool>(e->handle); }));
}

}  // namespace engine
