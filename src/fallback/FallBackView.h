#pragma once
// The fallback countdown: counts the wait for one match-start step and reports the step's id
// when the wait runs out. Mediated by the root context.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "engine/Text.h"
#include "ioc/SceneView.h"
#include "ioc/Signal.h"

namespace com::tarnwickgames::fallback {

class FallBackView : public ioc::SceneView {
public:
    FallBackView() = default;
    // Built by code once; never copied from a template.
    FallBackView(const FallBackView&) = delete;

    // Seconds of game time a step may wait: "tossSelection" 5, "jobSelection" 7, "getJob" 8,
    // "playCard" 9; none for any other id.
    static std::optional<float> durationOf(std::string_view stepId);

    // The step being counted.
    std::string fallBackId;
    // Raised with the step id when its countdown runs out.
    std::unique_ptr<ioc::Signal<std::string>> fallBackTimerOver;
    // A countdown text; nothing writes it.
    engine::Ref<engine::Text> timerText;

    // Makes a new expiry signal.
    void Initialize();
    // Cancels any countdown and starts the one of `id` (none for an unknown id).
    void ThrowInFallBack(const std::string& id);
    // Cancels any countdown and forgets the step.
    void CancelFallBack();

protected:
    void awake() override;

private:
    engine::Routine countdown(float seconds);
};

}  // namespace com::tarnwickgames::fallback
