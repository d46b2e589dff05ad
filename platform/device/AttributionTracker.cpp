#include "device/AttributionTracker.h"

#include "device/RecentHistory.h"

namespace device {

AttributionTracker::AttributionTracker(const std::filesystem::path& dataFolder)
    : log_(dataFolder / "attribution.jsonl") {}

void AttributionTracker::track(const std::string& eventToken) {
    log_.append({{"kind", "attribution"}, {"event", eventToken}});
    appendRecent(tracked_, eventToken);
}

}  // namespace device
