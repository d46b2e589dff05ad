#include "device/Device.h"

namespace device {

Device::Device(const DeviceSettings& settings)
    : keyStore(settings.keyFolder),
      analytics(settings.dataFolder),
      attribution(settings.dataFolder),
      push(settings.dataFolder) {}

}  // namespace device
