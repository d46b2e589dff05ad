/*
 * Sends each event token two ways: as a record to the log file and into the list of recent tokens
 * in memory.
 */
#include "device/AttributionTracker.h"

#include "device/RecentHistory.h"

namespace device {

AttributionTracker::AttributionTracker(const std::filesystem::path& dataFolder, bool waitForWrites)
    : log_(dataFolder / "attribution.jsonl", waitForWrites) {}

void AttributionTracker::track(const std::string& eventToken) {
    log_.append({{"kind", "attribution"}, {"event", eventToken}});
    appendRecent(tracked_, eventToken);
}

}  // namespace device
