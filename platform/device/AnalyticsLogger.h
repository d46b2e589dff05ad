#pragma once
// Stand-in of the analytics platform: each event becomes a JSON line in "analytics.jsonl".

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "device/JsonLineLog.h"

namespace device {

// One logged analytics event, as the caller gave it (the file copy is redacted).
struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};

class AnalyticsLogger {
public:
    // With `waitForWrites` each line is in the file before the call returns (see JsonLineLog).
    explicit AnalyticsLogger(const std::filesystem::path& dataFolder, bool waitForWrites = true);

    // Logs one event with its string parameters in order.
    void logEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters = {});

    // The events logged most recently in this run (at most recentHistoryLimit), oldest first; the
    // file keeps them all.
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    const std::filesystem::path& path() const { return log_.path(); }

private:
    JsonLineLog log_;
    std::vector<AnalyticsEvent> events_;
};

}  // namespace device
