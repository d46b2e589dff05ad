#include "Viewer.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "engine/Screen.h"
#include "log/Log.h"

namespace app {
namespace {

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// "match summary" -> "match-summary.png"
std::string fileName(std::string_view screen) {
    std::string name(screen);
    for (char& c : name) {
        if (c == ' ') c = '-';
    }
    return name + ".png";
}

}  // namespace

Viewer::Viewer(engine::Runtime& runtime, ViewerOptions options, WindowModule* module)
    : runtime_(runtime), options_(std::move(options)) {
    if (!options_.headless && module != nullptr) {
        std::string why = "no display is named (DISPLAY, WAYLAND_DISPLAY)";
        if (module->displayNamed()) window_ = module->openWindow(runtime_, options_.window, why);
        if (!window_) logging::warn("no window (" + why + "): the client runs headless");
    }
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

bool Viewer::afterFrame(std::string_view screen) {
    if (!window_) return true;
    if (!window_->handleEvents()) return false;
    const bool shooting = !options_.screenshots.empty();
    if (shooting && screen != screen_) {
        // A screen that went before it settled is saved as it last showed.
        if (pending_ && last_) save();
        screen_ = std::string(screen);
        framesOnScreen_ = 0;
        pending_ = !screen_.empty() && !saved_.contains(fileName(screen_));
        last_.reset();
    }
    ++framesOnScreen_;
    if (windowed() || pending_) {
        window_->draw();
        if (pending_) {
            last_ = window_->capture();
            if (framesOnScreen_ >= options_.settleFrames) save();
        }
        window_->present();
    }
    if (windowed()) {
        // Real time: one frame per frameSeconds; a run that fell far behind does not race to catch up.
        const double t = now();
        deadline_ = (deadline_ == 0.0 || t - deadline_ > 0.25) ? t + options_.frameSeconds : deadline_ + options_.frameSeconds;
        if (deadline_ > t) std::this_thread::sleep_for(std::chrono::duration<double>(deadline_ - t));
    }
    return true;
}

void Viewer::finish() {
    if (pending_ && last_) save();
}

void Viewer::save() {
    pending_ = false;
    if (!last_) return;
    const std::string name = fileName(screen_);
    if (last_->savePng(options_.screenshots / name)) saved_.insert(name);
    last_.reset();
}

}  // namespace app
