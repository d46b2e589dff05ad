#pragma once
// Stand-in of the attribution tracker: each milestone becomes a JSON line in "attribution.jsonl".

#include <filesystem>
#include <string>
#include <vector>

#include "device/JsonLineLog.h"

namespace device {

class AttributionTracker {
public:
    explicit AttributionTracker(const std::filesystem::path& dataFolder);

    // Tracks one milestone identified by its event token (a six-character code, not a secret).
    void track(const std::string& eventToken);

    // Every event token tracked in this run, oldest first.
    const std::vector<std::string>& tracked() const { return tracked_; }
    const std::filesystem::path& path() const { return log_.path(); }

private:
    JsonLineLog log_;
    std::vector<std::string> tracked_;
};

}  // namespace device
