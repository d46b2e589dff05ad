/*
 * Builds the art of one card tile from plain boxes and labels: a strip with role icon and level
 * name on top, the picture in the middle and the card name below. All measures derive from the
 * tile's size, and fonts are fitted to fixed longest texts, so tiles of equal size get equal fonts
 * whatever they show. The labels start empty and the pieces are returned for the caller to fill.
 */
#include "common/CardTileArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/ShellWidgets.h"
#include "common/TextMeasure.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace com::tarnwickgames::common {

namespace {

// Until a level's pictures arrive the pieces show these colours, not white squares.
constexpr engine::Color kFrame{0.1f, 0.14f, 0.12f, 1.f};
constexpr engine::Color kTop{0.3f, 0.34f, 0.32f, 1.f};
constexpr engine::Color kPicture{0.16f, 0.2f, 0.18f, 1.f};
constexpr engine::Color kName{0.92f, 0.92f, 0.86f, 1.f};
// The card key names that take the most room in the window's font.
constexpr std::array<const char*, 3> kWidestKeyNames{"bat_helicopter", "bowl_legbreak", "bowl_offbreak"};
constexpr std::array<const char*, 2> kWidestLevelNames{"UnCommon", "Legendary"};
constexpr int kSmallestName = 8;

engine::Image& piece(engine::GameObject& parent, const char* name, engine::Vec2 at, engine::Vec2 size,
                     engine::Color colour) {
    engine::Image& image = *shellui::box(parent, name, at, size, colour).getComponent<engine::Image>();
    // Keeps the decoration out of pointer hits, so it does not take clicks meant for the tile.
    image.setRaycastTarget(false);
    return image;
}

}  // namespace

CardTileArt CardTileArt::build(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size) {
    const float w = size.x, h = size.y;
    // For a 200 by 280 tile at the origin, 53.2 is clamped to a strip of 44, 44.8 to a name line
    // of 36, and the inset is 8.
    const float strip = std::round(std::clamp(h * 0.19f, 24.f, 44.f));
    const float line = std::round(std::clamp(h * 0.16f, 22.f, 36.f));
    const float inset = std::max(4.f, std::round(w * 0.04f));
    const float top = position.y + h / 2.f, bottom = position.y - h / 2.f;
    const float icon = strip - 10.f;
    // In that tile the icon is 34 wide and spans -96 to -62, so the level text runs from -60 to
    // 96.
    const float iconX = position.x - w / 2.f + 4.f + icon / 2.f;
    // The level name takes the strip right of the icon.
    const float textLeft = iconX + icon / 2.f + 2.f, textRight = position.x + w / 2.f - 4.f;
    // There the picture runs from -103 to 93: 3 below the strip, and just touching the top of the
    // name line, which is raised by 1.
    const float pictureTop = top - strip - 3.f, pictureBottom = bottom + line + 1.f;
    // Sized for the longest texts the tiles get: the widest level names and card key names, which
    // have no space to break at.
    int levelFont = static_cast<int>(strip * 0.55f);
    for (const char* level : kWidestLevelNames) {
        // Each pass hands its result to the next as the starting size, so the loop ends with one
        // size for all the listed names.
        levelFont = TextMeasure::fittingSize(level, levelFont, kSmallestName, {textRight - textLeft, strip});
    }
    int nameFont = static_cast<int>(line * 0.6f);
    for (const char* key : kWidestKeyNames) {
        nameFont = TextMeasure::fittingSize(key, nameFont, kSmallestName, {w - 2.f * inset, line});
    }

    // Opaque and as large as the tile, so it is created before the pieces that lie on it.
    engine::Image& frame = piece(parent, "CardFrame", position, size, kFrame);
    engine::Image& topStrip = piece(parent, "CardLevelStrip", {position.x, top - strip / 2.f}, {w, strip}, kTop);
    engine::Image& picture = piece(parent, "CardIcon", {position.x, (pictureTop + pictureBottom) / 2.f},
                                   {w - 2.f * inset, pictureTop - pictureBottom}, kPicture);
    picture.setPreserveAspect(true);
    engine::Text& level = shellui::label(parent, "CardLevelText", "", levelFont,
                                         {(textLeft + textRight) / 2.f, top - strip / 2.f},
                                         {textRight - textLeft, strip});
    engine::Image& role = piece(parent, "CardRoleIcon", {iconX, top - strip / 2.f}, {icon, icon}, kTop);
    role.setPreserveAspect(true);
    engine::Text& name = shellui::label(parent, "CardNameText", "", nameFont,
                                        {position.x, bottom + line / 2.f + 1.f}, {w - 2.f * inset, line});
    name.setColor(kName);
    return CardTileArt{frame, topStrip, picture, level, role, name};
}

void CardTileArt::showPictureColours(engine::Image& image) {
    // White leaves a sprite's own colours unchanged, and without a sprite the dark placeholder
    // returns. Call it after each change of the sprite, because the colour is chosen only at that
    // moment.
    image.setColor(image.sprite() ? engine::Color::white() : kPicture);
}

}  // namespace com::tarnwickgames::common
