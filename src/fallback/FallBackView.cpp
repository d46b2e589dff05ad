/*
 * Times one step at a time with a coroutine: starting a step stores its id, and the countdown
 * later dispatches whichever id is stored then.
 */
#include "fallback/FallBackView.h"

namespace com::tarnwickgames::fallback {

std::optional<float> FallBackView::durationOf(std::string_view stepId) {
    if (stepId == "tossSelection") return 5.f;
    if (stepId == "jobSelection") return 7.f;
    if (stepId == "getJob") return 8.f;
    if (stepId == "playCard") return 9.f;
    return std::nullopt;
}

void FallBackView::awake() {
    fallBackTimerOver = std::make_unique<ioc::Signal<std::string>>();
    ioc::SceneView::awake();
}

// Listeners added to the old signal are lost with it.
void FallBackView::Initialize() { fallBackTimerOver = std::make_unique<ioc::Signal<std::string>>(); }

void FallBackView::ThrowInFallBack(const std::string& id) {
    fallBackId = id;
    // Without this, an older wait would report the new id: "playCard" started 2 s into
    // "tossSelection" would expire after 3 s, not 9.
    stopAllRoutines();
    // An unknown step keeps its id but waits for nothing.
    if (const std::optional<float> seconds = durationOf(id)) startRoutine(countdown(*seconds));
}

void FallBackView::CancelFallBack() {
    stopAllRoutines();
    fallBackId.clear();
}

engine::Routine FallBackView::countdown(float seconds) {
    co_await engine::seconds(seconds);
    if (!fallBackId.empty() && fallBackTimerOver) fallBackTimerOver->dispatch(fallBackId);
}

}  // namespace com::tarnwickgames::fallback
