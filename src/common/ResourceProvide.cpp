/*
 * Keeps each loaded atlas as a map from sprite name to sprite, so repeated requests need no
 * loading. GetSprite looks in the cache, loads the atlas through AddSpriteSheet on a miss, and
 * looks once more. Removing or clearing atlases also asks the engine to release unused assets.
 * ConvertNumber is separate and touches no shared state.
 */
#include "common/ResourceProvide.h"

#include <charconv>
#include <cmath>

#include "common/ResourceName.h"
#include "engine/Assets.h"
#include "engine/Runtime.h"
#include "log/Log.h"

namespace com::tarnwickgames::common {

namespace {

engine::Assets* assets() {
    // Helpers here are static and may run without an engine; callers get nullptr and load nothing.
    engine::Runtime* runtime = engine::Runtime::currentOrNull();
    if (!runtime) logging::error("ResourceProvide: no engine runtime; nothing loaded");
    return runtime ? &runtime->assets() : nullptr;
}

}  // namespace

void ResourceProvide::AddSpriteSheet(std::string_view textureName, std::string_view path) {
    // The key is the texture name alone. Once "A" is cached from one path, asking for "A" under
    // another path keeps the first atlas.
    if (collection_.contains(textureName)) return;
    if (!isPlainResourceName(textureName)) {
        logging::warn("ResourceProvide: refused atlas name '" + std::string(textureName) + "'");
        return;
    }
    engine::Assets* store = assets();
    if (!store) return;
    Atlas atlas;
    for (engine::Sprite& sprite : store->loadAllSprites(std::string(path) + std::string(textureName))) {
        atlas.insert_or_assign(sprite.name, std::move(sprite));
    }
    // An atlas that yielded no sprites is cached too, as an empty map. It is not loaded again
    // until RemoveSpriteSheet or Clear drops it.
    collection_.emplace(std::string(textureName), std::move(atlas));
}

std::optional<engine::Sprite> ResourceProvide::GetSprite(std::string_view textureName, std::string_view name,
                                                         std::string_view path) {
    // Only the sprite name is checked here; the atlas name is checked by AddSpriteSheet before it
    // becomes part of a path.
    if (!isPlainResourceName(name)) {
        logging::warn("ResourceProvide: refused sprite name '" + std::string(name) + "'");
        return std::nullopt;
    }
    auto lookup = [&]() -> std::optional<engine::Sprite> {
        auto atlas = collection_.find(textureName);
        if (atlas == collection_.end()) return std::nullopt;
        auto sprite = atlas->second.find(name);
        if (sprite == atlas->second.end()) return std::nullopt;
        // Hands out a copy, so the caller's sprite stays valid after its atlas leaves the cache.
        return sprite->second;
    };
    if (auto found = lookup()) return found;
    AddSpriteSheet(textureName, path);  // nothing when the atlas is cached already
    auto found = lookup();
    if (!found) {
        // Reached for a failed atlas load as well as for a loaded atlas that lacks the sprite.
        if (engine::Assets* store = assets()) {
            store->noteMissing(std::string(path) + std::string(textureName) + " sprite " + std::string(name));
        }
    }
    return found;
}

void ResourceProvide::RemoveSpriteSheet(std::string_view textureName) {
    auto it = collection_.find(textureName);
    if (it == collection_.end()) return;
    // Erased before the release, so the cache's own sprites no longer keep the atlas in use.
    collection_.erase(it);
    UnloadUnsedAssets();
}

void ResourceProvide::Clear() {
    collection_.clear();
    UnloadUnsedAssets();
}

void ResourceProvide::UnloadUnsedAssets() {
    // Without a runtime this does nothing and logs nothing, unlike assets().
    if (engine::Runtime* runtime = engine::Runtime::currentOrNull()) runtime->assets().releaseUnusedAssets();
}

std::optional<engine::Sprite> ResourceProvide::LoadSprite(std::string_view fullPath) {
    engine::Assets* store = assets();
    return store ? store->loadSprite(fullPath) : std::nullopt;
}

std::string ResourceProvide::ConvertNumber(int coins) {
    // Negative counts take this branch too and are printed in full.
    if (coins < 100000) return std::to_string(coins);
    // Thousands in single precision, widened, rounded to two places with ties to even.
    const double thousands = static_cast<double>(static_cast<float>(coins) / 1000.f);
    // 123456 becomes 123.456, then 12345.6, rounds to 12346 and gives "123.46k". The tie 250125
    // becomes 25012.5, goes to the even 25012 and gives "250.12k".
    const double rounded = std::nearbyint(thousands * 100.0) / 100.0;
    char text[64];
    // Writes the shortest text that reads back as the same value, so no padding zeros appear:
    // 100000 gives "100k".
    auto [end, error] = std::to_chars(text, text + sizeof text, rounded);
    if (error != std::errc()) return std::to_string(coins / 1000) + "k";
    return std::string(text, end) + "k";
}

}  // namespace com::tarnwickgames::common
