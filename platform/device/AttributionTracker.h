#pragma once
// Stand-in of the attribution tracker: each milestone becomes a JSON line in "attribution.jsonl".

#include <filesystem>
#include <string>
#include <vector>

#include "device/JsonLineLog.h"

namespace device {

class AttributionTracker {
public:
    // With `waitForWrites` each line is in the file before the call returns (see JsonLineLog).
    explicit AttributionTracker(const std::filesystem::path& dataFolder, bool waitForWrites = true);

    // Tracks one milestone identified by its event token (a six-character code, not a secret).
    void track(const std::string& eventToken);

    // The event tokens tracked most recently in this run (at most recentHistoryLimit), oldest first;
    // the file keeps them all.
    const std::vector<std::string>& tracked() const { return tracked_; }
    const std::filesystem::path& path() const { return log_.path(); }

private:
    JsonLineLog log_;
    std::vector<std::string> tracked_;
};

}  // namespace device
