#pragma once
// Attribution milestones, each identified by a six-character token. Not gated by the backend
// stage. The events go to the device's attribution sink bound by the root context.

#include <string>
#include <vector>

namespace com::tarnwickgames::common {

class AttributionFunctions {
public:
    AttributionFunctions() = delete;

    // Tracks the milestone `tokenId`; an empty token is reported and dropped.
    static void TriggerAttributionEvent(const std::string& tokenId);
    // Does nothing; kept for the callers' interface.
    static void triggerAttributionEventWithMultipleParameters(const std::string& eventName,
                                                              const std::vector<std::string>& parameterNames,
                                                              const std::vector<std::string>& parameterValues);
};

}  // namespace com::tarnwickgames::common
