/*
 * Loads the listed atlases once, on waking, into a map of atlas name to sprites by name. Lookups
 * then read only that map and hand out copies of the stored sprites, so an atlas that was refused
 * or not listed simply gives no sprite.
 */
#include "common/SpriteSheetHandler.h"

#include "common/ResourceName.h"
#include "engine/Assets.h"
#include "engine/Runtime.h"
#include "log/Log.h"

namespace com::tarnwickgames::common {

void SpriteSheetHandler::awake() {
    instance_ = engine::Ref<SpriteSheetHandler>(this);
    for (const auto& entry : textureData.data) {
        if (!isPlainResourceName(entry.name)) {
            logging::warn("SpriteSheetHandler: refused atlas name '" + entry.name + "'");
            continue;
        }
        // A repeated name is skipped before loading, so the first entry wins even when the two
        // folders differ.
        if (data_.contains(entry.name)) continue;
        std::map<std::string, engine::Sprite, std::less<>> sprites;
        // No separator is added between the two parts, so the folder must end with its own slash.
        for (engine::Sprite& sprite : runtime().assets().loadAllSprites(entry.resourcePath + entry.name)) {
            sprites.try_emplace(sprite.name, std::move(sprite));  // the first of equal names wins
        }
        data_.emplace(entry.name, std::move(sprites));
    }
}

void SpriteSheetHandler::onDestroy() {
    // A handler that woke later may hold the slot by now, and destroying an older one must not
    // clear it.
    if (instance_.get() == this) instance_.reset();
}

std::optional<engine::Sprite> SpriteSheetHandler::GetSprite(std::string_view textureName,
                                                            std::string_view spriteName) const {
    auto atlas = data_.find(textureName);
    if (atlas == data_.end()) return std::nullopt;
    auto sprite = atlas->second.find(spriteName);
    if (sprite == atlas->second.end()) return std::nullopt;
    return sprite->second;
}

}  // namespace com::tarnwickgames::common
