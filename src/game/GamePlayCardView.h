#pragma once
// The face of one of the player's cards on the first-generation board. It is a drag view: the player
// drags it onto the drop container or double-clicks it, and its mediator turns the drop into a card play.

#include <memory>
#include <string>

#include "data/CardType.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "game/card/DragView.h"
#include "gamemodels/Card.h"
#include "gamemodels/IMatchData.h"

namespace com::tarnwickgames::game {

// The widgets of a card face, as buildCardFace makes them under one object.
struct CardFaceWidgets {
    engine::Image *background, *art, *top, *mark;
    engine::Text *name, *level;
};

// The widgets every card face of the board shows, for the player's cards and the opponent's.
class CardFaceView : public card::DragView {
public:
    CardFaceView() = default;
    // A clone keeps the widget links, remapped to its own children.
    CardFaceView(const CardFaceView& other);

    engine::Ref<engine::Text> cardNameText, cardTypeText;
    engine::Ref<engine::Image> icon, cardTypeImage, cardBGImage, shotTypeImage;
    std::string Name;  // the name label's text after set-up

    // Links the widgets that buildCardFace made.
    void setFace(const CardFaceWidgets& face);
    // Draggable (true also clears the played mark) or not.
    void SetDrag(bool draggable);

    void remapReferences(const engine::ReferenceMap& m) override;
};

class GamePlayCardView : public CardFaceView {
public:
    GamePlayCardView() = default;
    // A clone keeps the widget links, remapped to its own children, and no card.
    GamePlayCardView(const GamePlayCardView& other);

    std::shared_ptr<gamemodels::IMatchData> matchData;  // set by the mediator; not read by the face
    gamemodels::CardPtr cardInfo;
    std::string LevelName;
    engine::Ref<engine::GameObject> greenColorBg, hider;

    const gamemodels::CardPtr& CardInfo() const { return cardInfo; }

    // Shows `card`; the level shown is the card's own, or `levelName` under a restriction when it is not empty.
    void InitializeCard(const gamemodels::CardPtr& card, bool cardRestriction, const std::string& levelName);

    void remapReferences(const engine::ReferenceMap& m) override;
};

// The bat or ball mark of a card type; none for a type with neither.
std::optional<engine::Sprite> shotTypeSprite(common::CardType type);
// The platform's card type of the older record's type (an all-rounder is drawn as a batter).
data::CardType artCardType(common::CardType type);

// Adds the face widgets of a 150 x 210 card to `object`.
CardFaceWidgets buildCardFace(engine::GameObject& object);

// Builds a card face named `name` under `parent`: it fills its parent (slot or container), with name,
// level, art, top, background and shot-mark widgets and a pointer-blocking group.
GamePlayCardView& buildGamePlayCardView(engine::GameObject& parent, const std::string& name);

}  // namespace com::tarnwickgames::game
