#pragma once
// The device id file's content: one line of 32 lowercase hex digits. Read from outside bytes (the
// file may be damaged or planted), so decoding checks every byte and never throws.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DeviceId {
    static constexpr const char* fileName = "device-id";

    // A fresh random id.
    static std::string generate();
    // The id in a file's bytes (a trailing newline allowed); none when they hold anything else.
    static std::optional<std::string> decode(std::string_view bytes);
    // The file's bytes for `id`.
    static std::string encode(const std::string& id);
};

}  // namespace engine
