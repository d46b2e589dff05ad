/*
 * Fills a card tile from one reward card and builds the tile template. InitializeCard tests each
 * reference before using it, so a tile that lacks one of the texts or images still shows the rest.
 * The builder wires all six references, and remapReferences has to cover the same six.
 */
#include "game/v2/RewardCardView.h"

#include "common/ExtensionMethods.h"
#include "common/ResourceProvide.h"
#include "common/ResourceProvider.h"
#include "common/ShellWidgets.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"

namespace com::tarnwickgames::game::v2 {

const char* shotTypeSpriteName(common::CardType type) {
    return type == common::CardType::BATTING ? "Scoreboard-SPR_BatIcon" : "Scoreboard-SPR_BallIcon";
}

void RewardCardView::InitializeCard(const CardDetails& card) {
    // The sheet is added before SetSprite asks for the bat or ball icon in it by the same sheet
    // name.
    common::ResourceProvide::AddSpriteSheet("UI_Gameplay");
    if (auto* t = m_cardNameText.get()) t->setText(card.name);
    if (auto* t = m_cardTypeText.get()) t->setText(card.levelName);
    if (auto* image = m_shotTypeImage.get()) common::ExtensionMethods::SetSprite(*image, "UI_Gameplay", shotTypeSpriteName(card.type));
    if (auto* image = m_icon.get()) {
        common::ExtensionMethods::SetSpriteWithLevel(*image, card.levelName, card.name, common::ResourceProvide::defaultPath);
    }
    // A level name for which the provider gives no sprite leaves the image as it was, here and for
    // the top strip below.
    if (auto* image = m_cardBGImage.get()) {
        if (auto sprite = common::ResourceProvider::GetCardTypeBG(card.levelName)) image->setSprite(std::move(sprite));
    }
    if (auto* image = m_cardTypeImage.get()) {
        if (auto sprite = common::ResourceProvider::GetCardTypeTop(card.levelName)) image->setSprite(std::move(sprite));
    }
}

// A new reference field needs a line here too, or it keeps its old target when the others are
// remapped.
void RewardCardView::remapReferences(const engine::ReferenceMap& m) {
    m_cardNameText = m(m_cardNameText);
    m_cardTypeText = m(m_cardTypeText);
    m_icon = m(m_icon);
    m_cardBGImage = m(m_cardBGImage);
    m_cardTypeImage = m(m_cardTypeImage);
    m_shotTypeImage = m(m_shotTypeImage);
}

RewardCardView& buildRewardCardView(engine::GameObject& parent, const std::string& name) {
    namespace shellui = common::shellui;
    engine::GameObject& tile = shellui::box(parent, name, {0.f, 0.f}, {150.f, 210.f}, shellui::kPopup);
    auto& view = tile.addComponent<RewardCardView>();
    // The tile's own box image serves as the card background; the other pictures are children of
    // it.
    view.m_cardBGImage = tile.getComponent<engine::Image>();
    view.m_icon = shellui::box(tile, "CardArt", {0.f, 20.f}, {120.f, 130.f}, engine::Color::white()).getComponent<engine::Image>();
    view.m_cardTypeImage = shellui::box(tile, "CardTypeTop", {0.f, 92.f}, {140.f, 20.f}, engine::Color::white()).getComponent<engine::Image>();
    view.m_shotTypeImage = shellui::box(tile, "ShotType", {55.f, 80.f}, {30.f, 30.f}, engine::Color::white()).getComponent<engine::Image>();
    view.m_cardNameText = shellui::label(tile, "CardNameText", "", 20, {0.f, -65.f}, {140.f, 30.f});
    view.m_cardTypeText = shellui::label(tile, "CardTypeText", "", 18, {0.f, -92.f}, {140.f, 26.f});
    tile.setActive(false);
    return view;
}

}  // namespace com::tarnwickgames::game::v2
