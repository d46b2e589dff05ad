/*
 * Turns card, level and type names into resource paths and tries them from the most specific to
 * the most general. Names are checked before they are joined into a path, then GetResource loads a
 * single sprite or GetResourceFromSheet searches a sheet. Nothing is cached here, so each call
 * goes to the engine's assets. A missing runtime, a refused name and absent art all come back as
 * nullopt, except that card type art falls back to a generic sprite.
 */
#include "common/ResourceProvider.h"

#include <string>

#include "common/ResourceName.h"
#include "engine/Assets.h"
#include "engine/Runtime.h"
#include "log/Log.h"

namespace com::tarnwickgames::common {

namespace {

engine::Assets* assets() {
    engine::Runtime* runtime = engine::Runtime::currentOrNull();
    if (!runtime) logging::error("ResourceProvider: no engine runtime; nothing loaded");
    return runtime ? &runtime->assets() : nullptr;
}

// A name joined into a path: plain names only.
bool plain(std::string_view name) {
    // Logs the refusal itself, so callers just return or fall back.
    if (isPlainResourceName(name)) return true;
    logging::warn("ResourceProvider: refused resource name '" + std::string(name) + "'");
    return false;
}

std::string inFolder(std::string_view path) { return std::string(ResourceProvider::ResourceFolder) + "/" + std::string(path); }

}  // namespace

std::optional<engine::Sprite> ResourceProvider::GetResource(std::string_view path) {
    engine::Assets* store = assets();
    // The whole path is checked here, because callers may pass one with folders, which the plain
    // name rule would refuse.
    if (!store || !engine::Assets::isSafePath(path)) return std::nullopt;
    // The resource folder is looked at first; only a miss of both is missing art.
    if (store->hasSprite(inFolder(path))) return store->loadSprite(inFolder(path));
    return store->loadSprite(path);
}

// One pass serves both names. With sprites "Ace", "L1_Ace" in that order, looking for "L1_Ace" and
// then "Ace" returns "L1_Ace", although "Ace" came first.
std::optional<engine::Sprite> ResourceProvider::GetResourceFromSheet(std::string_view path,
                                                                     std::string_view typeCardName,
                                                                     std::string_view cardName) {
    engine::Assets* store = assets();
    if (!store) return std::nullopt;
    std::optional<engine::Sprite> byName;
    for (engine::Sprite& sprite : store->loadAllSprites(inFolder(path))) {
        if (sprite.name == typeCardName) return sprite;
        // Only remembered, since the preferred name may still follow in the sheet.
        if (sprite.name == cardName) byName = sprite;
    }
    return byName;
}

std::optional<engine::Sprite> ResourceProvider::GetNormalCardSpriteWithType(std::string_view LevelName,
                                                                            std::string_view cardName,
                                                                            data::CardType cardType) {
    if (!plain(LevelName) || !plain(cardName)) return std::nullopt;
    // Any type other than Batting uses the BowlNew sheet.
    const std::string sheet =
        std::string("Sprites/Cards/NormalCards/") + (cardType == data::CardType::Batting ? "Bat" : "BowlNew");
    // For level "L1", card "Ace" and Batting, the sheet is
    // "Cricket/Sprites/Cards/NormalCards/Bat". It is searched for "L1_Ace" and "Ace"; then come
    // the single sprites "Cricket/Sprites/Cards/NormalCards/Ace" and the same path without
    // "Cricket/".
    if (auto sprite = GetResourceFromSheet(sheet, std::string(LevelName) + "_" + std::string(cardName), cardName)) {
        return sprite;
    }
    return GetNormalCardSprite(cardName);
}

std::optional<engine::Sprite> ResourceProvider::GetNormalCardSprite(std::string_view cardName) {
    if (!plain(cardName)) return std::nullopt;
    return GetResource("Sprites/Cards/NormalCards/" + std::string(cardName));
}

std::optional<engine::Sprite> ResourceProvider::GetSlantCardSpriteWithType(std::string_view LevelName,
                                                                           std::string_view cardName) {
    if (!plain(LevelName) || !plain(cardName)) return std::nullopt;
    // Ends with the sheet: unlike the normal cards, a miss here does not go on to the single slant
    // sprite. A caller who wants that calls GetSlantCardSprite.
    return GetResourceFromSheet("Sprites/Cards/SlantCards/cards", std::string(LevelName) + "_" + std::string(cardName),
                                cardName);
}

std::optional<engine::Sprite> ResourceProvider::GetSlantCardSprite(std::string_view cardName) {
    if (!plain(cardName)) return std::nullopt;
    return GetResource("Sprites/Cards/SlantCards/" + std::string(cardName));
}

std::optional<engine::Sprite> ResourceProvider::GetCardTypeBG(std::string_view cardTypeName) {
    // A refused name skips only the specific art. The caller still gets the generic background, if
    // there is one.
    if (plain(cardTypeName)) {
        if (auto sprite = GetResource("CardTypes/" + std::string(cardTypeName) + "BG")) return sprite;
    }
    return GetResource("CardTypes/BG");
}

std::optional<engine::Sprite> ResourceProvider::GetCardTypeTop(std::string_view cardTypeName) {
    // Same order as GetCardTypeBG: type "X" tries "CardTypes/XTop" and then "CardTypes/Top", each
    // in the resource folder first.
    if (plain(cardTypeName)) {
        if (auto sprite = GetResource("CardTypes/" + std::string(cardTypeName) + "Top")) return sprite;
    }
    return GetResource("CardTypes/Top");
}

}  // namespace com::tarnwickgames::common
