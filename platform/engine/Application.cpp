/*
 * Supplies the device id and relays quit, pause and focus changes. Each change is stored first,
 * then told to the runtime, then to the event's listeners, so code reached by a notice already
 * reads the new state.
 */
#include "engine/Application.h"

#include "engine/DeviceId.h"
#include "engine/Runtime.h"
#include "engine/SafeFile.h"
#include "log/Log.h"

namespace engine {

// Looks in order at the id in memory, the file in the data folder, then makes a new one. A
// non-empty id from the setter therefore wins and the file is not touched.
std::string Application::deviceUniqueIdentifier() {
    if (!deviceId_.empty()) return deviceId_;
    if (dataPath_.empty()) {
        deviceId_ = DeviceId::generate();
        logging::warn("No persistent data folder is set; the device id lasts for this run only");
        return deviceId_;
    }
    const auto file = dataPath_ / DeviceId::fileName;
    const ReadResult read = readSmallFile(file, 4096);
    if (read.status == ReadStatus::Read) {
        if (auto stored = DeviceId::decode(read.bytes)) {
            deviceId_ = std::move(*stored);
            return deviceId_;
        }
    }
    deviceId_ = DeviceId::generate();
    if (read.status == ReadStatus::Unreadable) {
        // A link or a folder planted under the name is never written through; this run's id is not kept.
        logging::warn("The device id file cannot be read (" + read.error + "); a new id is used for this run only");
        return deviceId_;
    }
    if (read.status == ReadStatus::Read) logging::warn("The device id file is damaged; it is replaced by a new id");
    std::string error;
    // A failed save only warns: the id stays in memory and holds for this run.
    if (!ensurePrivateFolder(dataPath_, &error) || !writeFileDurably(file, DeviceId::encode(deviceId_), &error)) {
        logging::warn("The device id could not be saved in the data folder: " + error);
    }
    return deviceId_;
}

void Application::openURL(std::string_view url) {
    openedUrls_.emplace_back(url);
    logging::info("Open link: " + std::string(url));
}

void Application::quit() {
    if (quitRequested_) return;
    // Set before the notices, so a listener that calls `quit` again returns at once instead of
    // recursing.
    quitRequested_ = true;
    runtime_.notifyQuit();
    quitting.invoke();
}

// Repeating the same value notifies again; there is no check for a change.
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
