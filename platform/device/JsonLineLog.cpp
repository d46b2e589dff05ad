/*
 * Turns a record into one redacted, time-stamped line and queues it with the shared file writer,
 * flushing only when asked.
 */
#include "device/JsonLineLog.h"

#include <chrono>
#include <string>

#include "device/Redaction.h"
#include "engine/FileWriter.h"
#include "log/Log.h"

namespace device {

JsonLineLog::JsonLineLog(std::filesystem::path path, bool waitForWrites)
    : path_(std::move(path)), waitForWrites_(waitForWrites) {}

void JsonLineLog::append(nlohmann::json record) {
    // The time member needs an object, so a bare 5 becomes {"value": 5}.
    if (!record.is_object()) record = nlohmann::json{{"value", std::move(record)}};
    redactSecrets(record);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    record["time"] = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    // Invalid UTF-8 is replaced, where the default handler would throw.
    std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    const auto onFailure = [logged = failureLogged_](const std::filesystem::path& file, const std::string& error) {
        // The exchange returns the old value, so only the first failure gets past it.
        if (logged->exchange(true)) return;
        logging::warn("device log " + file.filename().string() + " cannot be written: " + error);
    };
    engine::FileWriter& writer = engine::FileWriter::shared();
    writer.append(path_, std::move(line), onFailure);
    if (waitForWrites_) writer.flush();
}

}  // namespace device
