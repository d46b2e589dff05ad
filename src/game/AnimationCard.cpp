/*
 * Gives a card used for animation the same face as a player's or an opponent's card.
 * buildAnimationCard creates the widgets and wires them to the component, and Initialize then
 * copies sprites and texts into them. The copy is a snapshot: later changes to the source card do
 * not reach it until Initialize runs again.
 */
#include "game/AnimationCard.h"

#include "engine/ReferenceMap.h"
#include "common/ShellWidgets.h"
#include "game/GamePlayCardView.h"
#include "game/OpponentGamePlayCardView.h"

namespace com::tarnwickgames::game {
namespace {

// A missing image yields no sprite instead of a null access.
std::optional<engine::Sprite> spriteOf(const engine::Ref<engine::Image>& image) {
    return image ? image->sprite() : std::nullopt;
}

// A template, so both card views share one copy routine; each must offer the same member names.
// Unwired target widgets are skipped, and a missing source passes on an empty value, so an earlier
// card's face is not kept.
template <class Card>
void copyFace(AnimationCard& to, const Card& card) {
    if (to.PlayerIcon) to.PlayerIcon->setSprite(spriteOf(card.icon));
    if (to.PlayerCardTypeImage) to.PlayerCardTypeImage->setSprite(spriteOf(card.cardTypeImage));
    if (to.PlayerCardBGImage) to.PlayerCardBGImage->setSprite(spriteOf(card.cardBGImage));
    if (to.PlayerInningTypeImage) to.PlayerInningTypeImage->setSprite(spriteOf(card.shotTypeImage));
    if (to.PlayerName) to.PlayerName->setText(card.Name);
    if (to.PlayerLevelName) to.PlayerLevelName->setText(card.cardTypeText ? card.cardTypeText->text() : std::string());
}

}  // namespace

void AnimationCard::Initialize(const GamePlayCardView& card) { copyFace(*this, card); }
void AnimationCard::Initialize(const OpponentGamePlayCardView& card) { copyFace(*this, card); }

void AnimationCard::remapReferences(const engine::ReferenceMap& m) {
    engine::Behaviour::remapReferences(m);
    PlayerIcon = m(PlayerIcon);
    PlayerCardTypeImage = m(PlayerCardTypeImage);
    PlayerCardBGImage = m(PlayerCardBGImage);
    PlayerInningTypeImage = m(PlayerInningTypeImage);
    PlayerName = m(PlayerName);
    PlayerLevelName = m(PlayerLevelName);
}

AnimationCard& buildAnimationCard(engine::GameObject& parent, const std::string& name, engine::Vec2 position) {
    engine::GameObject& object = common::shellui::box(parent, name, position, {150.f, 210.f}, {1.f, 1.f, 1.f, 0.f});
    const CardFaceWidgets face = buildCardFace(object);
    AnimationCard& card = object.addComponent<AnimationCard>();
    // Initialize skips references that are not set, so a part left unwired here would stay
    // unfilled without any error.
    card.PlayerCardBGImage = face.background;
    card.PlayerIcon = face.art;
    card.PlayerCardTypeImage = face.top;
    card.PlayerInningTypeImage = face.mark;
    card.PlayerName = face.name;
    card.PlayerLevelName = face.level;
    return card;
}

}  // namespace com::tarnwickgames::game
