#pragma once
// One run of the whole client with the autoplay driver on a data folder: the app, its player, and a
// bounded frame loop that ends with a clear message instead of hanging.

#include <filesystem>
#include <functional>
#include <string>

#include "App.h"
#include "Autoplay.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "localbackend/BackendThread.h"
#include "localbackend/DailyBonus.h"
#include "localbackend/LocalBackend.h"

namespace e2e {

class ClientRun {
public:
    ClientRun(const std::filesystem::path& folder, app::AutoplayOptions options)
        : app_(settingsFor(folder)), player_(app_.runtime(), std::move(options)) {
        started_ = app_.start();
    }

    static app::AppSettings settingsFor(const std::filesystem::path& folder) {
        app::AppSettings settings = app::defaultSettings("stumpwell");
        settings.dataFolder = folder;
        settings.passwordHashing = localbackend::PasswordHasher::Strength::Minimal;
        settings.backendThreading = localbackend::Threading::Lockstep;  // one outcome per seed
        return settings;
    }

    // One frame and the player's look at it.
    void frame() {
        app_.runtime().step(kFrameSeconds);
        player_.afterFrame();
        ++frames_;
    }

    // Runs frames until `done` holds (true) or `limit` frames have passed (false).
    bool runUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    // Why a run stopped, for failure messages: the screen and the last lines printed.
    std::string where() const {
        std::string text = std::string("on the ") + app::screenName(player_.screen()) + " screen after " +
                           std::to_string(frames_) + " frames; scenes:";
        engine::SceneManager& scenes = const_cast<app::App&>(app_).runtime().scenes();
        for (int i = 0; i < scenes.sceneCount(); ++i) text += " " + scenes.sceneAt(i).name();
        text += "; last lines:";
        const auto& lines = player_.lines();
        for (std::size_t i = lines.size() > kShownLines ? lines.size() - kShownLines : 0; i < lines.size(); ++i) text += "\n  " + lines[i];
        return text;
    }

    // Sets the embedded backend's clock (and so its date) on the backend's own thread.
    void setBackendClock(std::int64_t epochSeconds) {
        app_.host().backendThread()->call(
            [epochSeconds](localbackend::LocalBackend& backend) { localbackend::setBackendClock(backend, epochSeconds); });
    }

    // Whether the player printed a line starting with `start`.
    bool said(const std::string& start) const {
        for (const auto& line : player_.lines()) {
            if (line.rfind(start, 0) == 0) return true;
        }
        return false;
    }

    bool started() const { return started_; }
    app::App& app() { return app_; }
    app::Autoplay& player() { return player_; }
    int frames() const { return frames_; }

    static constexpr float kFrameSeconds = 1.f / 60.f;
    static inline std::size_t kShownLines = 12;

private:
    app::App app_;
    app::Autoplay player_;
    bool started_ = false;
    int frames_ = 0;
};

}  // namespace e2e
