#include "engine/Application.h"

#include <fstream>
#include <random>
#include <system_error>

#include "engine/Runtime.h"
#include "log/Log.h"

namespace engine {
namespace {

std::string randomHexId() {
    std::random_device device;
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += digits[device() % 16];
    return id;
}

bool looksLikeId(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace

std::string Application::deviceUniqueIdentifier() {
    if (!deviceId_.empty()) return deviceId_;
    if (dataPath_.empty()) {
        deviceId_ = randomHexId();
        logging::warn("No persistent data folder is set; the device id lasts for this run only");
        return deviceId_;
    }
    const auto file = dataPath_ / "device-id";
    std::ifstream in(file);
    std::string stored;
    if (in && std::getline(in, stored) && looksLikeId(stored)) {
        deviceId_ = stored;
        return deviceId_;
    }
    deviceId_ = randomHexId();
    std::error_code ec;
    std::filesystem::create_directories(dataPath_, ec);
    std::ofstream out(file, std::ios::trunc);
    out << deviceId_ << '\n';
    if (!out) logging::warn("The device id could not be saved in the data folder");
    return deviceId_;
}

void Application::openURL(std::string_view url) {
    openedUrls_.emplace_back(url);
    logging::info("Open link: " + std::string(url));
}

void Application::quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    runtime_.notifyQuit();
    quitting.invoke();
}

void Application::setPaused(bool paused) {
    paused_ = paused;
    runtime_.notifyPause(paused);
    pauseChanged.invoke(paused);
}

void Application::setFocused(bool focused) {
    focused_ = focused;
    runtime_.notifyFocus(focused);
    focusChanged.invoke(focused);
}

}  // namespace engine
