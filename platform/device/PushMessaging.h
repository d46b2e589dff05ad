#pragma once
// Stand-in of the push-messaging client: hands the device token and incoming messages to the app and
// logs both to "push.jsonl" (the token itself is redacted there).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/JsonLineLog.h"

namespace device {

class PushMessaging {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const nlohmann::json& data)>;

    // With `waitForWrites` each line is in the file before the call returns (see JsonLineLog).
    explicit PushMessaging(const std::filesystem::path& dataFolder, bool waitForWrites = true);

    // Handlers are called in the order they were added.
    void onToken(TokenHandler handler) { tokenHandlers_.push_back(std::move(handler)); }
    void onMessage(MessageHandler handler) { messageHandlers_.push_back(std::move(handler)); }

    // What the platform would do: a device token arrived / a message arrived.
    void receiveToken(const std::string& token);
    void receiveMessage(const nlohmann::json& data);

    // The last token received, if any.
    const std::optional<std::string>& token() const { return token_; }
    const std::filesystem::path& path() const { return log_.path(); }

private:
    JsonLineLog log_;
    std::optional<std::string> token_;
    std::vector<TokenHandler> tokenHandlers_;
    std::vector<MessageHandler> messageHandlers_;
};

}  // namespace device
