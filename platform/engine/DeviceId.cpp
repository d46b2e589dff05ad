/*
 * Creates an id and converts it to and from file bytes; encode() adds the newline that decode()
 * strips, so an id survives the round trip.
 */
#include "engine/DeviceId.h"

#include <random>

namespace engine {
namespace {

constexpr std::size_t idLength = 32;

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

std::string DeviceId::generate() {
    std::random_device device;
    static constexpr const char* digits = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < idLength; ++i) id += digits[device() % 16];
    return id;
}

std::optional<std::string> DeviceId::decode(std::string_view bytes) {
    // Only one newline is dropped: a "\r\n" ending leaves 33 characters and is refused.
    if (bytes.ends_with('\n')) bytes.remove_suffix(1);
    if (bytes.size() != idLength) return std::nullopt;
    for (char c : bytes) {
        if (!isHexDigit(c)) return std::nullopt;
    }
    return std::string(bytes);
}

std::string DeviceId::encode(const std::string& id) { return id + '\n'; }

}  // namespace engine
