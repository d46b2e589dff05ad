// The drawn window. The hub left alone in a window for ten seconds, as the executable runs it (SDL's
// dummy display, the software renderer): the share of a core it takes, goal at most 2% (an unchanged
// screen is not drawn again). One frame of the match screen at 720 x 1280: headless (the engine's
// frame alone), drawn with the software renderer off-screen (the frame and its picture), and the
// picture alone. Goal: a drawn frame within 8 ms. The client is played by the autoplay to the match
// screen first; game time is then held still, so every iteration draws the same screen.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>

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
#include "Viewer.h"
#include "WindowModule.h"
#include "render/Display.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

double cpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::filesystem::path scratchFolder(const std::string& name) {
    std::random_device random;
    return std::filesystem::temp_directory_path() / ("stumpwell-" + name + "-" + std::to_string(random()));
}

void BM_IdleHubWindow(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("DISPLAY", ":bench", 1);  // a display is named; SDL's dummy driver stands in for it
    logging::setConsoleLevel(logging::Level::Error);
    const std::filesystem::path folder = scratchFolder("idle-bench");
    {
        app::AppSettings settings = app::defaultSettings("stumpwell");
        settings.dataFolder = folder;
        settings.passwordHashing = localbackend::PasswordHasher::Strength::Minimal;
        app::App client(settings);
        if (!client.start()) return state.SkipWithError("the client did not start");
        // Up to the hub and past its opening (the loader fades, the daily bonus comes and is left open).
        int hubFrames = 0;
        for (int frame = 0; frame < 6000 && hubFrames < 1200; ++frame) {
            client.runtime().step(kFrame);
            client.host().pace();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the backend keeps real time
            bool hub = false;
            engine::GameObject::visitAll([&hub](engine::GameObject& o) { return !(hub = o.name() == "MainMenuView"); }, false);
            if (hub) ++hubFrames;
        }
        if (hubFrames < 1200) return state.SkipWithError("the hub did not show");
        app::ViewerOptions options;
        options.frameSeconds = kFrame;
        app::Viewer viewer(client.runtime(), options, stumpwell_window_module(app::windowModuleVersion));
        if (!viewer.windowed()) return state.SkipWithError("no window");
        const auto frameFor = [&](double seconds) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            int frames = 0;
            while (std::chrono::steady_clock::now() < end) {
                client.runtime().step(kFrame);
                viewer.afterFrame();
                client.host().pace();
                ++frames;
            }
            return frames;
        };
        frameFor(2.0);  // the window's first pictures
        for (auto _ : state) {
            const double cpu = cpuSeconds();
            const auto start = std::chrono::steady_clock::now();
            const int frames = frameFor(10.0);
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.counters["core_percent"] = 100.0 * (cpuSeconds() - cpu) / wall;
            state.counters["frames"] = frames;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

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

BENCHMARK(BM_IdleHubWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_MatchFrameHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchFrameDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchPictureOnly)->Unit(benchmark::kMillisecond);
