/*
 * Builds the widgets of a card face and fills them from a card record. buildGamePlayCardView makes
 * the object, buildCardFace adds the widgets and setFace links them; InitializeCard later sets
 * texts and sprites. The links point to the object's own children, so a clone first copies them
 * and remapReferences then turns them to the clone's children. A new widget link therefore has to
 * be added to both the copy constructor and remapReferences.
 */
#include "game/GamePlayCardView.h"

#include "engine/ReferenceMap.h"
#include "common/ResourceProvider.h"
#include "common/ShellWidgets.h"
#include "engine/RectTransform.h"

namespace com::tarnwickgames::game {

using common::ResourceProvider;

std::optional<engine::Sprite> shotTypeSprite(common::CardType type) {
    if (type == common::CardType::BATTING) return ResourceProvider::GetResource("Sprites/Scoreboard/SPR_BatIcon");
    if (type == common::CardType::BOWLING) return ResourceProvider::GetResource("Sprites/Scoreboard/SPR_BallIcon");
    return std::nullopt;
}

data::CardType artCardType(common::CardType type) {
    return type == common::CardType::BOWLING ? data::CardType::Bowling : data::CardType::Batting;
}

// Name is left out, so a clone has an empty one until InitializeCard runs on it.
CardFaceView::CardFaceView(const CardFaceView& other)
    : card::DragView(other),
      cardNameText(other.cardNameText),
      cardTypeText(other.cardTypeText),
      icon(other.icon),
      cardTypeImage(other.cardTypeImage),
      cardBGImage(other.cardBGImage),
      shotTypeImage(other.shotTypeImage) {}

void CardFaceView::remapReferences(const engine::ReferenceMap& m) {
    card::DragView::remapReferences(m);
    cardNameText = m(cardNameText);
    cardTypeText = m(cardTypeText);
    icon = m(icon);
    cardTypeImage = m(cardTypeImage);
    cardBGImage = m(cardBGImage);
    shotTypeImage = m(shotTypeImage);
}

void CardFaceView::setFace(const CardFaceWidgets& face) {
    cardBGImage = face.background;
    icon = face.art;
    cardTypeImage = face.top;
    shotTypeImage = face.mark;
    cardNameText = face.name;
    cardTypeText = face.level;
}

// Passing false keeps isCardPlayed, so locking a card that was played does not lose its mark.
void CardFaceView::SetDrag(bool draggable) {
    isDraggable = draggable;
    if (draggable) isCardPlayed = false;
}

GamePlayCardView::GamePlayCardView(const GamePlayCardView& other)
    : CardFaceView(other), greenColorBg(other.greenColorBg), hider(other.hider) {}

void GamePlayCardView::remapReferences(const engine::ReferenceMap& m) {
    CardFaceView::remapReferences(m);
    greenColorBg = m(greenColorBg);
    hider = m(hider);
}

void GamePlayCardView::InitializeCard(const gamemodels::CardPtr& card, bool cardRestriction,
                                      const std::string& levelName) {
    // Without a card the face, cardInfo and LevelName stay as they were.
    if (!card) return;
    cardInfo = card;
    // Settled before any sprite is chosen, because the background, the top and the fallback art
    // are all looked up by this level.
    LevelName = cardRestriction && !levelName.empty() ? levelName : card->LevelName;
    if (cardNameText) cardNameText->setText(card->DisplayName);
    if (cardTypeText) cardTypeText->setText(LevelName);
    if (cardBGImage) cardBGImage->setSprite(ResourceProvider::GetCardTypeBG(LevelName));
    if (icon) {
        // The slanted art comes first; the normal art, chosen by level and card type, is used only
        // when there is none.
        auto art = ResourceProvider::GetSlantCardSprite(card->IconName);
        if (!art) art = ResourceProvider::GetNormalCardSpriteWithType(LevelName, card->IconName, artCardType(card->CardType));
        icon->setSprite(std::move(art));
    }
    if (cardTypeImage) cardTypeImage->setSprite(ResourceProvider::GetCardTypeTop(LevelName));
    // An empty mark has two causes. For a batting or bowling card the sprite was not found, and
    // the old mark is removed; for other types the widget keeps the sprite it had.
    if (shotTypeImage) {
        if (auto mark = shotTypeSprite(card->CardType)) shotTypeImage->setSprite(std::move(mark));
        else if (card->CardType == common::CardType::BATTING || card->CardType == common::CardType::BOWLING)
            shotTypeImage->setSprite(std::nullopt);  // the mark's sprite is missing
    }
    // Read back from the label, so it is empty when there is no label. Playing a card uses the
    // name in CardInfo() instead.
    Name = cardNameText ? cardNameText->text() : std::string();
}

CardFaceWidgets buildCardFace(engine::GameObject& object) {
    namespace shellui = common::shellui;
    auto image = [&](const std::string& child, engine::Vec2 at, engine::Vec2 size) {
        return shellui::box(object, child, at, size, {1.f, 1.f, 1.f, 1.f}).getComponent<engine::Image>();
    };
    CardFaceWidgets face{};
    face.background = image("CardBG", {0.f, 0.f}, {150.f, 210.f});
    face.art = image("Icon", {0.f, 10.f}, {130.f, 150.f});
    face.top = image("CardTypeTop", {0.f, 90.f}, {150.f, 30.f});
    face.mark = image("ShotType", {55.f, 80.f}, {30.f, 30.f});
    face.name = &shellui::label(object, "CardName", "", 20, {0.f, -70.f}, {140.f, 30.f});
    face.level = &shellui::label(object, "CardType", "", 16, {0.f, -95.f}, {140.f, 20.f});
    return face;
}

GamePlayCardView& buildGamePlayCardView(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = common::shellui::stretchToParent(parent, name);
    object.addComponent<engine::CanvasGroup>();
    const CardFaceWidgets face = buildCardFace(object);
    GamePlayCardView& view = object.addComponent<GamePlayCardView>();
    view.setFace(face);
    return view;
}

}  // namespace com::tarnwickgames::game
