/*
 * Builds the services from the settings; the key store also gets the data folder, to test older
 * keys.
 */
#include "device/Device.h"

namespace device {

Device::Device(const DeviceSettings& settings)
    : keyStore(settings.keyFolder, "stumpwell.key", settings.dataFolder),
      analytics(settings.dataFolder, settings.waitForWrites),
      attribution(settings.dataFolder, settings.waitForWrites),
      push(settings.dataFolder, settings.waitForWrites) {}

}  // namespace device
