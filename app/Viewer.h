#pragma once
// What the executable shows: a window a person plays in (mouse, touch and keys reach the UI, frames
// keep real time), or nothing at all when headless; and, with a screenshot folder, a PNG of each
// screen and popup that shows (drawn off-screen when there is no window), named after the view
// (app::ViewLayers: "hub.png", "deck-card-details-popup.png"). Without a display, or without
// the window module, the client runs headless, saying so in one log line.

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/Runtime.h"
#include "WindowModule.h"

namespace app {

// Frames the autoplay waits between two actions while its screens are pictured or audited, so each
// screen settles before the look at it (ViewerOptions::settleFrames, LayoutAudit's settle frames).
inline constexpr int lookingPause = 75;

struct ViewerOptions {
    bool headless = false;                  // no window even where there is a display
    std::filesystem::path screenshots;      // empty: none
    float frameSeconds = 1.f / 60.f;        // a window shows one frame per this much real time
    int settleFrames = 60;                  // frames a screen shows before its screenshot (panels slide and fade in)
    bool measuring = false;                 // texts are measured (the layout audit): draws off-screen when headless
    WindowOptions window;                   // its size and title
};

class Viewer {
public:
    // Draws through `module` (the executable's: openWindowModule()); none: nothing is drawn, as the
    // module's loader has said.
    Viewer(engine::Runtime& runtime, ViewerOptions options, WindowModule* module);
    ~Viewer();
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    bool windowed() const { return window_ && window_->windowed(); }
    // The window or off-screen picture drawn into; none when nothing is drawn.
    const Window* window() const { return window_.get(); }
    // Call after every frame. Handles the window's events, draws, saves a screenshot when one is due
    // and keeps the pace; false once the window was closed.
    bool afterFrame();
    // The screenshots written so far.
    const std::set<std::string>& saved() const { return saved_; }

private:
    engine::Runtime& runtime_;
    ViewerOptions options_;
    std::unique_ptr<Window> window_;
    std::string screen_;
    int framesOnScreen_ = 0;
    std::set<std::string> saved_;
    double deadline_ = 0.0;                // when the next window frame is due, in seconds
};

}  // namespace app
