/*
 * Turns the running UI into something seen. The constructor settles once whether there is a
 * window, an off-screen picture or neither, and afterFrame() then works on window_ after each
 * frame: waiting events first, then the count of how long the current view has shown, then drawing
 * or a screenshot, and last the sleep until the next frame is due. With window_ null, none of
 * these steps happens and the run simply goes on.
 */
#include "Viewer.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "ViewLayers.h"
#include "engine/DrawList.h"
#include "engine/Screen.h"
#include "log/Log.h"

namespace app {
namespace {

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Viewer::Viewer(engine::Runtime& runtime, ViewerOptions options, WindowModule* module)
    : runtime_(runtime), options_(std::move(options)) {
    if (!options_.headless && module != nullptr) {
        std::string why = "no display is named (DISPLAY, WAYLAND_DISPLAY)";
        if (displayNamed()) window_ = module->openWindow(runtime_, options_.window, why);
        if (!window_) logging::warn("no window (" + why + "): the client runs headless");
    }
    // Also reached when opening a window failed, so a run that needs pictures or text sizes still
    // gets something to draw into.
    if (!window_ && (!options_.screenshots.empty() || options_.measuring) && module != nullptr) {
        std::string why;
        window_ = module->openOffscreen(runtime_, options_.window.width, options_.window.height, why);
        if (!window_) logging::error(std::string(options_.measuring ? "texts cannot be measured: " : "screenshots cannot be drawn: ") + why);
    }
    if (!options_.screenshots.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.screenshots, ec);
        if (ec) logging::error("cannot create the screenshot folder " + options_.screenshots.string() + ": " + ec.message());
    }
}

Viewer::~Viewer() = default;

bool Viewer::afterFrame() {
    if (!window_) return true;
    if (!window_->handleEvents()) return false;
    bool shoot = false;
    if (!options_.screenshots.empty()) {
        const std::string view = ViewLayers(engine::DrawList(runtime_), runtime_.screen()).name();
        if (view != screen_) {
            screen_ = view;
            framesOnScreen_ = 0;
        }
        // The count runs on past settleFrames, so the equality below holds for one frame per
        // showing. A PNG that could not be saved is tried again only after the view has changed
        // and come back.
        ++framesOnScreen_;
        // A view that goes before it settles was a passing moment (a panel sliding by).
        shoot = framesOnScreen_ == options_.settleFrames && !screen_.empty() &&
                !saved_.contains(ViewLayers::fileName(screen_));
    }
    if (shoot) {
        window_->draw();
        const auto picture = window_->capture();
        const std::string name = ViewLayers::fileName(screen_);
        if (picture->savePng(options_.screenshots / name)) saved_.insert(name);
        if (windowed()) window_->present();
    } else if (windowed() && window_->drawChanges()) {
        // An unchanged screen is not drawn again: the window keeps showing it.
        window_->present();
    }
    if (windowed()) {
        // Real time: one frame per frameSeconds; a run that fell far behind does not race to catch up.
        const double t = now();
        // Adding to the old deadline, not to t, keeps small delays from piling up. With 1/60 s
        // frames and a deadline of 10.000, t = 10.005 gives 10.017 and a sleep of about 12 ms; t =
        // 10.300 is over 0.25 s late, so the pace restarts from t.
        deadline_ = (deadline_ == 0.0 || t - deadline_ > 0.25) ? t + options_.frameSeconds : deadline_ + options_.frameSeconds;
        if (deadline_ > t) std::this_thread::sleep_for(std::chrono::duration<double>(deadline_ - t));
    }
    return true;
}

}  // namespace app
