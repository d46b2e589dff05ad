#pragma once
// An append-only log file of JSON lines, one record per line, secrets redacted before writing. The
// lines go to the file writer (engine::FileWriter), which adds them in order off the frame thread; the
// writer drains at exit, so none is lost at a normal quit.

#include <atomic>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

namespace device {

class JsonLineLog {
public:
    // With `waitForWrites` (tests, lockstep runs) append returns once its line is in the file.
    explicit JsonLineLog(std::filesystem::path path, bool waitForWrites = true);

    // Appends `record` (an object) with a "time" member (seconds since the epoch) after redaction.
    // A write failure is logged once and otherwise ignored: a sink never stops the game.
    void append(nlohmann::json record);

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    bool waitForWrites_;
    // Shared with the writer's failure reports, which may come after the log is gone.
    std::shared_ptr<std::atomic<bool>> failureLogged_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace device
