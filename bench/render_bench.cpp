// One frame of the match screen at 720 x 1280: headless (the engine's frame alone), drawn with the
// software renderer off-screen (the frame and its picture), and the picture alone. Goal: a drawn frame
// within 8 ms. The client is played by the autoplay to the match screen first; game time is then held
// still, so every iteration draws the same screen.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "App.h"
#include "Autoplay.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "log/Log.h"
#include "render/Display.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// The client on the match screen, drawn off-screen; made once for every benchmark.
class MatchScreen {
public:
    static MatchScreen& get() {
        static MatchScreen screen;
        return screen;
    }
    bool ready() const { return ready_; }
    const std::string& why() const { return why_; }
    engine::Runtime& runtime() { return app_->runtime(); }
    render::Display& display() { return *display_; }
    bool onMatch() { return engine::GameObject::find("GamePlayCanvas") != nullptr; }

private:
    MatchScreen() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        logging::setConsoleLevel(logging::Level::Error);
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() / ("stumpwell-render-bench-" + std::to_string(random()));
        app::AppSettings settings = app::defaultSettings("stumpwell");
        settings.dataFolder = folder_;
        settings.passwordHashing = localbackend::PasswordHasher::Strength::Minimal;
        settings.backendThreading = localbackend::Threading::Lockstep;
        app_.emplace(settings);
        display_ = render::Display::openOffscreen(app_->runtime(), 720, 1280, why_);
        if (!display_ || !app_->start()) return;
        app::AutoplayOptions options;
        options.registerAs = app::Credentials{"bencher", "a-long-password"};
        app::Autoplay player(app_->runtime(), std::move(options));
        for (int frame = 0; frame < 30'000; ++frame) {
            app_->runtime().step(kFrame);
            player.afterFrame();
            if (player.screen() == app::Screen::Match && player.framesOnScreen() > 300) break;
        }
        if (player.screen() != app::Screen::Match) {
            why_ = "the autoplay did not reach the match screen";
            return;
        }
        app_->runtime().time().setTimeScale(0.f);  // the screen stays as it is
        ready_ = true;
    }
    ~MatchScreen() {
        display_.reset();
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    std::filesystem::path folder_;
    std::optional<app::App> app_;
    std::unique_ptr<render::Display> display_;
    std::string why_;
    bool ready_ = false;
};

void BM_MatchFrameHeadless(benchmark::State& state) {
    MatchScreen& screen = MatchScreen::get();
    if (!screen.ready()) return state.SkipWithError(screen.why().c_str());
    for (auto _ : state) screen.runtime().step(kFrame);
    if (!screen.onMatch()) state.SkipWithError("the match screen went");
}

void BM_MatchFrameDrawn(benchmark::State& state) {
    MatchScreen& screen = MatchScreen::get();
    if (!screen.ready()) return state.SkipWithError(screen.why().c_str());
    for (auto _ : state) {
        screen.runtime().step(kFrame);
        screen.display().draw();
        screen.display().present();
    }
    if (!screen.onMatch()) state.SkipWithError("the match screen went");
    state.counters["textures"] = static_cast<double>(screen.display().cachedTextures());
    state.counters["labels"] = static_cast<double>(screen.display().cachedTexts());
}

void BM_MatchPictureOnly(benchmark::State& state) {
    MatchScreen& screen = MatchScreen::get();
    if (!screen.ready()) return state.SkipWithError(screen.why().c_str());
    for (auto _ : state) screen.display().draw();
}

}  // namespace

BENCHMARK(BM_MatchFrameHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchFrameDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchPictureOnly)->Unit(benchmark::kMillisecond);
