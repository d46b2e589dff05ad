#pragma once
// All device services of one run, built from two folder settings. The app owns one and hands its parts
// to the modules that need them.

#include <filesystem>

#include "device/AnalyticsLogger.h"
#include "device/AttributionTracker.h"
#include "device/KeyStore.h"
#include "device/LocalNotifications.h"
#include "device/NativeDialogs.h"
#include "device/PushMessaging.h"
#include "device/ShareSheet.h"
#include "device/TaskControl.h"

namespace device {

struct DeviceSettings {
    std::filesystem::path dataFolder;  // persistent data folder: the sinks' logs go here
    std::filesystem::path keyFolder;   // protected key store folder (kept apart from the data folder)
    // The logs' lines are in their files before each call returns (tests, lockstep runs); else the
    // file writer adds them meanwhile.
    bool waitForWrites = true;
};

struct Device {
    explicit Device(const DeviceSettings& settings);

    KeyStore keyStore;
    ShareSheet shareSheet;
    NativeDialogs dialogs;
    LocalNotifications notifications;
    TaskControl task;
    AnalyticsLogger analytics;
    AttributionTracker attribution;
    PushMessaging push;
};

}  // namespace device
