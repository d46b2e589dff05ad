/*
 * Logs each arriving token or message, then passes it to the registered handlers in turn.
 */
#include "device/PushMessaging.h"

namespace device {

PushMessaging::PushMessaging(const std::filesystem::path& dataFolder, bool waitForWrites)
    : log_(dataFolder / "push.jsonl", waitForWrites) {}

void PushMessaging::receiveToken(const std::string& token) {
    // Stored before the handlers run, so one that calls `token()` reads the new value.
    token_ = token;
    log_.append({{"kind", "push"}, {"event", "token_received"}, {"token", token}});
    const auto handlers = tokenHandlers_;  // a handler may add another
    for (const auto& handler : handlers) handler(token);
}

void PushMessaging::receiveMessage(const nlohmann::json& data) {
    log_.append({{"kind", "push"}, {"event", "message_received"}, {"data", data}});
    // Looping over a copy means a handler added meanwhile first hears the next message.
    const auto handlers = messageHandlers_;
    for (const auto& handler : handlers) handler(data);
}

}  // namespace device
