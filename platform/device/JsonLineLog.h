#pragma once
// An append-only log file of JSON lines, one record per line, secrets redacted before writing.

#include <filesystem>

#include <nlohmann/json.hpp>

namespace device {

class JsonLineLog {
public:
    explicit JsonLineLog(std::filesystem::path path);

    // Appends `record` (an object) with a "time" member (seconds since the epoch) after redaction.
    // A write failure is logged once and otherwise ignored: a sink never stops the game.
    void append(nlohmann::json record);

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    bool failureLogged_ = false;
};

}  // namespace device
