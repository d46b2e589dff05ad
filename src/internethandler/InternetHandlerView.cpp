/*
 * Counts frame time, checks reachability once the delay has passed, and reports a result only
 * while armed. A report disarms the poller, so each arming yields at most one.
 */
#include "internethandler/InternetHandlerView.h"

#include "engine/Application.h"
#include "engine/Runtime.h"

namespace com::tarnwickgames::internethandler {

void InternetHandlerView::Initialize() {
    errorSignal = std::make_unique<ioc::Signal<>>();
    onConnectedSignal = std::make_unique<ioc::Signal<>>();
    track = true;
}

void InternetHandlerView::StartTracking(bool check) { track = onConnected = check; }

void InternetHandlerView::update() { poll(runtime().time().deltaTime()); }

void InternetHandlerView::poll(float deltaTime) {
    if (!track) return;
    time += deltaTime;
    // With the starting time of 1 and a delay of 0.05, the first tracked frame already passes.
    if (time <= delay) return;
    time = 0.f;
    const bool reachable =
        runtime().application().internetReachability() != engine::NetworkReachability::NotReachable;
    if (!onConnected) return;
    if (reachable) {
        onConnected = false;
        if (onConnectedSignal) onConnectedSignal->dispatch();
    } else {
        // Offline: stop until the next arming.
        track = onConnected = false;
        // Both flags are cleared before the dispatch, so a listener that re-arms the poller from
        // inside it is not overruled.
        if (errorSignal) errorSignal->dispatch();
    }
}

void InternetHandlerView::onApplicationPause(bool paused) { StartTracking(!paused); }

}  // namespace com::tarnwickgames::internethandler
