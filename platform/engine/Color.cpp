/*
 * Parses hex colour text two digits at a time, refusing the whole text at the first character that
 * is not a hex digit.
 */
#include "engine/Color.h"

namespace engine {
namespace {

std::optional<int> hexByte(std::string_view two) {
    int value = 0;
    for (char c : two) {
        value *= 16;
        if (c >= '0' && c <= '9') value += c - '0';
        else if (c >= 'a' && c <= 'f') value += c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') value += c - 'A' + 10;
        else return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<Color> Color::fromHex(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 1 and keeps that value when only six digits are given.
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    for (std::size_t i = 0; i * 2 < text.size(); ++i) {
        auto byte = hexByte(text.substr(i * 2, 2));
        if (!byte) return std::nullopt;
        // "#FF8000" gives the bytes 255, 128 and 0, hence about 1, 0.5 and 0.
        channels[i] = static_cast<float>(*byte) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
