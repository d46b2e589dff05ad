/*
 * Builds the opponent's card face and fills it for each card played. The builder creates the
 * widgets and hands them to the view through setFace; InitializeCard then overwrites them, and can
 * do so repeatedly on the same view.
 */
#include "game/OpponentGamePlayCardView.h"

#include "common/ResourceProvider.h"
#include "common/ShellWidgets.h"
#include "game/GamePlayCardView.h"

namespace com::tarnwickgames::game {

using common::ResourceProvider;

void OpponentGamePlayCardView::InitializeCard(const gamemodels::CardPtr& card, const std::string& levelName) {
    cardInfo = card;
    PlayerLevelName = levelName;
    if (!card) return;  // a card the player's cache does not know: the face keeps what it shows
    if (cardNameText) cardNameText->setText(card->DisplayName);
    if (cardTypeText) cardTypeText->setText(levelName);
    if (cardBGImage) cardBGImage->setSprite(ResourceProvider::GetCardTypeBG(levelName));
    if (icon) {
        // Art for this level and card type is tried first; if there is none, the plain sprite for
        // the icon name is used.
        auto art = ResourceProvider::GetNormalCardSpriteWithType(levelName, card->IconName, artCardType(card->CardType));
        if (!art) art = ResourceProvider::GetNormalCardSprite(card->IconName);
        icon->setSprite(std::move(art));
    }
    if (cardTypeImage) cardTypeImage->setSprite(ResourceProvider::GetCardTypeTop(levelName));
    if (shotTypeImage) {
        // A type without a mark leaves the image unchanged.
        if (auto mark = shotTypeSprite(card->CardType)) shotTypeImage->setSprite(std::move(mark));
    }
    Name = cardNameText ? cardNameText->text() : std::string();
}

OpponentGamePlayCardView& buildOpponentGamePlayCardView(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = common::shellui::stretchToParent(parent, name);
    // The face covers its parent, so it must let pointer rays through to whatever lies beneath.
    object.addComponent<engine::CanvasGroup>().setBlocksRaycasts(false);
    const CardFaceWidgets face = buildCardFace(object);
    OpponentGamePlayCardView& view = object.addComponent<OpponentGamePlayCardView>();
    view.setFace(face);
    return view;
}

}  // namespace com::tarnwickgames::game
