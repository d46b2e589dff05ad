/*
 * Writes each event to the log file and adds it to a recent history in memory.
 */
#include "device/AnalyticsLogger.h"

#include "device/RecentHistory.h"

namespace device {

AnalyticsLogger::AnalyticsLogger(const std::filesystem::path& dataFolder, bool waitForWrites)
    : log_(dataFolder / "analytics.jsonl", waitForWrites) {}

void AnalyticsLogger::logEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters) {
    nlohmann::json params = nlohmann::json::object();
    // A repeated name keeps only its last value in the file, while the history keeps both pairs.
    for (const auto& [key, value] : parameters) params[key] = value;
    log_.append({{"kind", "analytics"}, {"event", name}, {"parameters", std::move(params)}});
    appendRecent(events_, AnalyticsEvent{name, std::move(parameters)});
}

}  // namespace device
