/*
 * Lays out a match's rewards in a card slot and a coin slot. Each entry fills its slot and is
 * first placed as if it were alone; once the whole list is read, two or more shown entries move
 * the slots to their side-by-side places. The fill methods write only the widgets inside a slot,
 * while place decides its position and visibility.
 */
#include "campaign/CampaignRewardSlots.h"

#include "campaign/CampaignPictures.h"
#include "common/ExtensionMethods.h"
#include "common/ResourceProvide.h"
#include "common/ResourceProvider.h"

namespace com::tarnwickgames::campaign::v2 {

namespace {

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

// Only a slot being shown is moved: x is set, y is kept and z becomes 0. A hidden slot stays where
// it was.
void place(const engine::Ref<engine::GameObject>& slot, float x, bool shown) {
    engine::GameObject* object = slot.get();
    if (object == nullptr) return;
    if (shown) {
        const engine::Vec3 at = object->transform().localPosition();
        object->transform().setLocalPosition({x, at.y, 0.f});
    }
    object->setActive(shown);
}

}  // namespace

void CampaignRewardSlots::show(const std::vector<RewardsList>& rewards) const {
    bool anyCard = false, anyCoins = false;
    int shown = 0;
    place(cardSlot, SingleX, false);
    place(coinSlot, SingleX, false);
    for (const RewardsList& entry : rewards) {
        const RewardValues* value = entry.shownValue();
        if (value == nullptr) continue;
        ++shown;
        // Any reward type other than "Cards" goes to the coin slot.
        if (entry.rewardType == "Cards") {
            fillCard(*value);
            anyCard = true;
            place(cardSlot, SingleX, true);
            place(coinSlot, SingleX, false);
        } else {
            fillCoins(entry, *value);
            anyCoins = true;
            place(coinSlot, SingleX, true);
            place(cardSlot, SingleX, false);
        }
    }
    // One card alone stays at x -50 with the coin slot hidden. A card and a coin reward give a
    // count of 2, so the card moves to 100 and the coins to -200. Two cards also count 2: the card
    // slot holds the later one at 100 and the coin slot stays hidden.
    if (shown < 2) return;
    // Both kinds side by side; a slot that no entry filled stays hidden.
    place(cardSlot, CardX, anyCard);
    place(coinSlot, CoinX, anyCoins);
}

void CampaignRewardSlots::fillCard(const RewardValues& value) const {
    // With an empty name and level name "Gold" the title reads "Gold" and the mark is on. A named
    // card must switch the mark off again, because the same widgets may have shown an unrevealed
    // card before.
    if (questionMark) {
        setText(cardTitleText, value.name.empty() ? value.levelName : value.name);
        questionMark->gameObject().setActive(value.name.empty());
    } else {
        setText(cardTitleText, value.name);
    }
    if (auto* image = playerType.get()) {
        common::ExtensionMethods::SetSprite(*image, "UI_Gameplay",
                                            value.type == "batting" ? "Scoreboard-SPR_BatIcon" : "Scoreboard-SPR_BallIcon");
    }
    if (auto* image = playerIcon.get()) {
        common::ExtensionMethods::SetSpriteWithLevel(*image, value.levelName, value.name,
                                                     common::ResourceProvide::defaultPath);
    }
    if (auto* image = cardBG.get()) image->setSprite(common::ResourceProvider::GetCardTypeBG(value.levelName));
    if (auto* image = cardFrame.get()) image->setSprite(common::ResourceProvider::GetCardTypeTop(value.levelName));
    setText(cardLevelNameText, value.levelName);
    setText(cardNameText, value.name);
}

void CampaignRewardSlots::fillCoins(const RewardsList& entry, const RewardValues& value) const {
    setText(coinsText, value.name);
    if (auto* image = coinImage.get()) {
        if (entry.rewardType == "Coins") image->setSprite(CampaignPictures::load(CampaignPictures::Coins));
        if (entry.rewardType == "CrickCoins") image->setSprite(CampaignPictures::load(CampaignPictures::CrickCoins));
    }
}

}  // namespace com::tarnwickgames::campaign::v2
