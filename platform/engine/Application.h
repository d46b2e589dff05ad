#pragma once
// Facts and notices of the running application: version, platform, persistent data folder,
// device id, opened links, quit, pause and focus notices, network reachability.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace engine {

class Runtime;

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    explicit Application(Runtime& runtime) : runtime_(runtime) {}

    // The application's version text (a setting).
    const std::string& version() const { return version_; }
    void setVersion(std::string v) { version_ = std::move(v); }
    RuntimePlatform platform() const { return platform_; }
    void setPlatform(RuntimePlatform p) { platform_ = p; }
    bool isMobilePlatform() const {
        return platform_ == RuntimePlatform::Android || platform_ == RuntimePlatform::IPhonePlayer;
    }

    // Folder of the player's files (preferences, credentials, saved requests). A setting;
    // tests point it at a fresh temporary folder. Created on first use.
    const std::filesystem::path& persistentDataPath() const { return dataPath_; }
    void setPersistentDataPath(std::filesystem::path path) { dataPath_ = std::move(path); }

    // A stable id of this device: the setting when given, else one made once and kept in the
    // data folder.
    std::string deviceUniqueIdentifier();
    void setDeviceUniqueIdentifier(std::string id) { deviceId_ = std::move(id); }

    // Headless: records the link instead of opening a browser.
    void openURL(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // Asks the application to end; behaviours hear onApplicationQuit once.
    void quit();
    bool quitRequested() const { return quitRequested_; }

    // Pause and focus notices from the platform, passed to every enabled behaviour and to
    // the events below.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    void setFocused(bool focused);
    bool isFocused() const { return focused_; }
    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    Event<> quitting;

    NetworkReachability internetReachability() const { return reachability_; }
    void setInternetReachability(NetworkReachability r) { reachability_ = r; }

    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

private:
    Runtime& runtime_;
    std::string version_ = "0.1.0";
    RuntimePlatform platform_ = RuntimePlatform::Android;
    std::filesystem::path dataPath_;
    std::string deviceId_;
    std::vector<std::string> openedUrls_;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool focused_ = true;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate_ = 60;
};

}  // namespace engine
