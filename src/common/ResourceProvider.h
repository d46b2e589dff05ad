#pragma once
// Single sprites and card art from the resource folder "Cricket" (falling back to the bare path).
// Card, level and type names must be plain (isPlainResourceName); any other is a missing sprite.

#include <optional>
#include <string_view>

#include "data/CardType.h"
#include "engine/Sprite.h"

namespace com::tarnwickgames::common {

class ResourceProvider {
public:
    ResourceProvider() = delete;

    static constexpr std::string_view ResourceFolder = "Cricket";

    // The sprite "Cricket/" + path, else the sprite at `path`, else none.
    static std::optional<engine::Sprite> GetResource(std::string_view path);
    // Of the sheet "Cricket/" + path: the first sprite named typeCardName, else the last named cardName.
    static std::optional<engine::Sprite> GetResourceFromSheet(std::string_view path, std::string_view typeCardName,
                                                              std::string_view cardName);
    // Sheet "Sprites/Cards/NormalCards/Bat" (batting) or ".../BowlNew" (bowling): LevelName_cardName,
    // then cardName; else the single normal card sprite.
    static std::optional<engine::Sprite> GetNormalCardSpriteWithType(std::string_view LevelName,
                                                                     std::string_view cardName,
                                                                     data::CardType cardType);
    static std::optional<engine::Sprite> GetNormalCardSprite(std::string_view cardName);
    // Sheet "Sprites/Cards/SlantCards/cards": LevelName_cardName, then cardName.
    static std::optional<engine::Sprite> GetSlantCardSpriteWithType(std::string_view LevelName,
                                                                    std::string_view cardName);
    static std::optional<engine::Sprite> GetSlantCardSprite(std::string_view cardName);
    // "CardTypes/" + type + "BG", falling back to "CardTypes/BG".
    static std::optional<engine::Sprite> GetCardTypeBG(std::string_view cardTypeName);
    // "CardTypes/" + type + "Top", falling back to "CardTypes/Top".
    static std::optional<engine::Sprite> GetCardTypeTop(std::string_view cardTypeName);
};

}  // namespace com::tarnwickgames::common
