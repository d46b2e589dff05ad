#pragma once
// Images from the atlas cache, the card atlas of a card level, and short display texts.

#include <optional>
#include <string>
#include <string_view>

#include "engine/Image.h"
#include "engine/Sprite.h"

namespace com::tarnwickgames::common {

class ExtensionMethods {
public:
    ExtensionMethods() = delete;

    // Sets the image to sprite `name` of atlas `textureName` ("TP_Atlas/"); unchanged when not found.
    static void SetSprite(engine::Image& source, std::string_view textureName, std::string_view name);
    // Does nothing (kept for callers of the older form).
    static void SetSprite(engine::Image& source, const engine::Sprite& sprite);
    // Sets the image to sprite levelName + cardName of the level's card atlas loaded from `path`;
    // unchanged when the level has no atlas or the sprite is missing.
    static void SetSpriteWithLevel(engine::Image& source, std::string_view levelName, std::string_view cardName,
                                   std::string_view path);
    // "Common"/"UnCommon" -> "Cards_Common_UnCommon", "Epic"/"Rare" -> "Cards_Epic_Rare",
    // "Legendary" -> "Cards_Legendary"; any other level (exact comparison) -> none.
    static std::optional<std::string_view> GetTextureName(std::string_view levelName);
    // Texts shorter than 13 characters unchanged, else the first `shortenLength` characters and "...".
    // Characters are Unicode code points of the UTF-8 text.
    static std::string GetShortLength(std::string_view value, int shortenLength);
    // A duration as [days:][hours:]minutes:seconds, two digits at least each ("01:02:05");
    // days and hours only when there is at least one. Negative durations read as 0.
    static std::string GetTimeString(float time);
};

}  // namespace com::tarnwickgames::common
