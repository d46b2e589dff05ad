/*
 * Turns names and numbers into what a screen shows: atlas sprites for images, shortened labels and
 * clock texts. The sprite setters ask ResourceProvide for a sprite and touch the image only when
 * one comes back, so a failed lookup leaves the old picture. Text is measured in code points, so a
 * cut never splits a well-formed character. No state is kept between calls.
 */
#include "common/ExtensionMethods.h"

#include <cmath>

#include "common/ResourceProvide.h"

namespace com::tarnwickgames::common {

namespace {

// Byte offsets of the code points of a UTF-8 text (a stray byte counts as one character).
std::size_t codePoints(std::string_view text, std::size_t limit, std::size_t& bytes) {
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size() && count < limit) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text is clipped here, so the reported byte count
        // never exceeds the text size.
        if (i + length > text.size()) length = text.size() - i;
        i += length;
        ++count;
    }
    bytes = i;
    return count;
}

void appendTwoDigits(std::string& out, long long value) {
    if (value < 10) out += '0';
    out += std::to_string(value);
}

}  // namespace

void ExtensionMethods::SetSprite(engine::Image& source, std::string_view textureName, std::string_view name) {
    if (auto sprite = ResourceProvide::GetSprite(textureName, name, ResourceProvide::defaultPath)) {
        source.setSprite(std::move(sprite));
    }
}

void ExtensionMethods::SetSprite(engine::Image&, const engine::Sprite&) {}

void ExtensionMethods::SetSpriteWithLevel(engine::Image& source, std::string_view levelName,
                                          std::string_view cardName, std::string_view path) {
    auto atlas = GetTextureName(levelName);
    if (!atlas) return;
    // Two levels can share one atlas, so the level name is part of the sprite name: "Epic" and
    // "Foo" ask for "EpicFoo".
    const std::string spriteName = std::string(levelName) + std::string(cardName);
    if (auto sprite = ResourceProvide::GetSprite(*atlas, spriteName, path)) source.setSprite(std::move(sprite));
}

std::optional<std::string_view> ExtensionMethods::GetTextureName(std::string_view levelName) {
    if (levelName == "Common" || levelName == "UnCommon") return "Cards_Common_UnCommon";
    if (levelName == "Epic" || levelName == "Rare") return "Cards_Epic_Rare";
    if (levelName == "Legendary") return "Cards_Legendary";
    return std::nullopt;
}

std::string ExtensionMethods::GetShortLength(std::string_view value, int shortenLength) {
    std::size_t bytes = 0;
    // Counting stops at 13, so long texts are not scanned to their end. With shortenLength 10, a
    // 12-character text stays whole and a 13-character one becomes 10 characters plus the dots.
    if (codePoints(value, 13, bytes) < 13) return std::string(value);
    codePoints(value, shortenLength < 0 ? 0 : static_cast<std::size_t>(shortenLength), bytes);
    return std::string(value.substr(0, bytes)) + "...";
}

std::string ExtensionMethods::GetTimeString(float time) {
    const double t = time > 0.f ? static_cast<double>(time) : 0.0;
    const auto days = static_cast<long long>(std::floor(t / 86400.0));
    // Hours stay a running total here and are wrapped only when printed, so exactly one day still
    // shows its hour field: 86400 gives 24 hours, printed as "01:00:00:00".
    const auto hours = static_cast<long long>(std::floor(t / 3600.0));
    const auto minutes = static_cast<long long>(std::floor(std::fmod(t / 60.0, 60.0)));
    const auto seconds = static_cast<long long>(std::floor(std::fmod(t, 60.0)));
    std::string out;
    if (days >= 1) {
        appendTwoDigits(out, days);
        out += ':';
    }
    if (hours >= 1) {
        appendTwoDigits(out, hours % 24);
        out += ':';
    }
    appendTwoDigits(out, minutes);
    out += ':';
    appendTwoDigits(out, seconds);
    return out;
}

}  // namespace com::tarnwickgames::common
