#pragma once
// Polls the device's network reachability while tracking and reports the result of the first
// poll after it was armed (by a resume notice or Retry).

#include <memory>

#include "ioc/SceneView.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::internethandler {

class InternetHandlerView : public ioc::SceneView {
public:
    InternetHandlerView() = default;
    // Built by code once; never copied from a template.
    InternetHandlerView(const InternetHandlerView&) = delete;

    // Least seconds between two polls.
    float delay = 0.05f;
    // Seconds since the last poll; starts high so the first poll comes in the first frame.
    float time = 1.f;
    // Polling is on.
    bool track = false;
    // Armed: the next poll reports its result.
    bool onConnected = false;
    // Made by Initialize: the poll found the device offline / online.
    std::unique_ptr<ioc::Signal<>> errorSignal;
    std::unique_ptr<ioc::Signal<>> onConnectedSignal;

    // Makes the two signals and starts polling unarmed.
    void Initialize();
    // Sets both the tracking and the arming.
    void StartTracking(bool check);
    // One poll step with the frame's delta time (called every frame).
    void poll(float deltaTime);

protected:
    void update() override;
    void onApplicationPause(bool paused) override;
};

}  // namespace com::tarnwickgames::internethandler
