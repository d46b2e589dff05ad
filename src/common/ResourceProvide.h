#pragma once
// The process-wide cache of sprite atlases by name, and the display text of large counts.
//
//   ResourceProvide::GetSprite("UI_Mainmenu", "Other-gold")   // loads "TP_Atlas/UI_Mainmenu" once
//   ResourceProvide::ConvertNumber(250750)                    // "250.75k"
//
// Atlas and sprite names must be plain (see isPlainResourceName); any other name is a missing
// sprite (logged). Needs a current engine runtime for loading; main thread only.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Sprite.h"

namespace com::tarnwickgames::common {

class ResourceProvide {
public:
    ResourceProvide() = delete;

    using Atlas = std::map<std::string, engine::Sprite, std::less<>>;
    // The resource folder of the atlases.
    static constexpr std::string_view defaultPath = "TP_Atlas/";

    // Loads every sprite under path + textureName into the cache unless that atlas is cached
    // (later sprites win over earlier ones of the same name).
    static void AddSpriteSheet(std::string_view textureName, std::string_view path = defaultPath);
    // The sprite, loading the atlas when it is not cached yet; a cached atlas without it gives none.
    static std::optional<engine::Sprite> GetSprite(std::string_view textureName, std::string_view name,
                                                   std::string_view path = defaultPath);
    // Drops a cached atlas and frees what nothing uses any more.
    static void RemoveSpriteSheet(std::string_view textureName);
    // Empties the cache and frees what nothing uses any more.
    static void Clear();
    // Frees assets that nothing uses any more.
    static void UnloadUnsedAssets();
    // One sprite by its full resource path.
    static std::optional<engine::Sprite> LoadSprite(std::string_view fullPath);
    // Below 100000 the plain number; else thousands rounded to two decimals and "k" (250750 -> "250.75k").
    static std::string ConvertNumber(int coins);

    // The cached atlases (tests, diagnostics).
    static const std::map<std::string, Atlas, std::less<>>& collection() { return collection_; }

private:
    inline static std::map<std::string, Atlas, std::less<>> collection_;
};

}  // namespace com::tarnwickgames::common
