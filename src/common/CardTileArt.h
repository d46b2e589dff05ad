#pragma once
// The look of a card tile, one for every screen that shows a card as a tile (the match hand, the deck
// editor): the level's frame, a strip of the level's colour with the role icon beside the level name, the
// card's picture (which carries its display name) and a name line under it. The screens fill the pieces
// as their own rules say; this only lays them out so that each can be read at phone size.
//
//   CardTileArt art = CardTileArt::build(card, {0.f, 0.f}, {150.f, 210.f});
//   view.m_cardTypeText = art.levelText;

#include "engine/Vec2.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace com::tarnwickgames::common {

struct CardTileArt {
    // Built in this order as children of the parent, so a tile that addresses its children by position
    // finds the level name fourth.
    engine::Image& frame;
    engine::Image& top;
    engine::Image& picture;
    engine::Text& levelText;
    engine::Image& roleIcon;
    engine::Text& nameText;

    // The pieces of a card of `size` centred at `position` in `parent`. None takes the pointer; a tile
    // that is pressed makes the frame (or itself) the target.
    static CardTileArt build(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size);
    // A piece without a picture shows a muted colour, not a white square; with one it shows the
    // picture's own colours. Call after giving `image` its sprite.
    static void showPictureColours(engine::Image& image);
};

}  // namespace com::tarnwickgames::common
