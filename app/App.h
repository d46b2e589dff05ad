#pragma once
// The client executable's set-up: the engine runtime, the platform host (device services,
// backend client, embedded backend) and the scenes, composed from the modules.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Runtime.h"
#include "WindowModule.h"
#include "hosting/Host.h"
#include "localbackend/PasswordHasher.h"

namespace app {

struct AppSettings {
    // The one folder the program writes under (--data): "data" (the persistent data folder), "keys"
    // (the protected key store) and "server" (the embedded backend). Empty: the app does not start.
    std::filesystem::path dataFolder;
    std::filesystem::path assetsFolder;
    int frames = 600;          // headless: how many frames to run before quitting (0: until quit)
    float frameSeconds = 1.f / 60.f;
    std::string storeLink = "https://store.example.com/apps/stumpwell";  // follows every shared text
    // How hard the embedded backend hashes passwords (tests and benchmarks use the minimal cost).
    localbackend::PasswordHasher::Strength passwordHashing = localbackend::PasswordHasher::Strength::Interactive;
    // The embedded backend runs free of the frame as shipped; lockstep makes a seeded run repeat exactly.
    localbackend::Threading backendThreading = localbackend::Threading::Free;
    // Plays through this module's sound device (the executable, when not headless); none: sound is
    // only recorded (tests).
    WindowModule* sound = nullptr;
    // The way to the backend; none: a new embedded backend beside the data folder.
    std::shared_ptr<backend::Transport> transport;
};

// The default settings: the folder is $STUMPWELL_HOME, else $XDG_DATA_HOME/stumpwell, else
// ~/.local/share/stumpwell (never the current folder); assets from $STUMPWELL_ASSETS, else beside the executable, else the
// source tree's assets folder.
AppSettings defaultSettings(const std::filesystem::path& executable);

class App {
public:
    explicit App(AppSettings settings);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Loads the first scene and runs the frame loop; returns the process exit code.
    int run();
    // The same, calling `afterFrame` after every frame; the loop ends when it returns false.
    int run(const std::function<bool()>& afterFrame);
    // Loads the first scene without running frames (for drivers that step the runtime themselves).
    bool start();

    // How many frames run() runs (0: until quit).
    void setFrameLimit(int frames) { settings_.frames = frames; }
    // The module whose sound device run() plays through; none: silent (set before run()).
    void setSound(WindowModule* module) { settings_.sound = module; }

    engine::Runtime& runtime() { return runtime_; }
    hosting::Host& host() { return runtime_.service<hosting::Host>(); }

    // Registers every scene builder with the runtime.
    static void registerScenes(engine::Runtime& runtime);

private:
    AppSettings settings_;
    engine::Runtime runtime_;
};

}  // namespace app
