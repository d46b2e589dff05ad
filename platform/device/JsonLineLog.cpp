#include "device/JsonLineLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include "device/Redaction.h"
#include "log/Log.h"

namespace device {

JsonLineLog::JsonLineLog(std::filesystem::path path) : path_(std::move(path)) {}

void JsonLineLog::append(nlohmann::json record) {
    if (!record.is_object()) record = nlohmann::json{{"value", std::move(record)}};
    redactSecrets(record);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    record["time"] = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    const std::string line =
        record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool ok = fd >= 0;
    if (ok) {
        ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
        ::close(fd);
    }
    if (!ok && !failureLogged_) {
        failureLogged_ = true;
        logging::warn("device log " + path_.filename().string() + " cannot be written: " + std::strerror(errno));
    }
}

}  // namespace device
