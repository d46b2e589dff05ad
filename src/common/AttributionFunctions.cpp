/*
 * Passes attribution milestones to the root device's sink, and logs and drops those that have no
 * token or no device to go to.
 */
#include "common/AttributionFunctions.h"

#include "common/RootServices.h"
#include "device/Device.h"
#include "log/Log.h"

namespace com::tarnwickgames::common {

void AttributionFunctions::TriggerAttributionEvent(const std::string& tokenId) {
    if (tokenId.empty()) {
        logging::warn("attribution event without a token dropped");
        return;
    }
    // The local shared pointer keeps the device alive for the whole track call, even if the root
    // lets go of it meanwhile.
    std::shared_ptr<device::Device> device = rootDevice();
    if (!device) {
        logging::warn("attribution event '" + tokenId + "' dropped: no device sink is bound");
        return;
    }
    device->attribution.track(tokenId);
}

void AttributionFunctions::triggerAttributionEventWithMultipleParameters(const std::string&,
                                                                         const std::vector<std::string>&,
                                                                         const std::vector<std::string>&) {}

}  // namespace com::tarnwickgames::common
