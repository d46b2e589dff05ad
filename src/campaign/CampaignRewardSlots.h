#pragma once
// The two reward slots that the list cell and the levels panel show for one match, a coin slot and
// a card slot, as handles onto a view's widgets. A fill sets every slot state from the rewards
// alone, so a recycled cell keeps nothing of the match it showed before.

#include <vector>

#include "campaign/CampaignRecords.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace com::tarnwickgames::campaign::v2 {

class CampaignRewardSlots {
public:
    static constexpr float SingleX = -50.f;  // the one slot shown
    static constexpr float CardX = 100.f;    // both shown
    static constexpr float CoinX = -200.f;

    engine::Ref<engine::GameObject> coinSlot, cardSlot;
    engine::Ref<engine::Text> coinsText;      // the coin amount
    engine::Ref<engine::Text> cardTitleText;  // the card reward's title
    engine::Ref<engine::Text> cardNameText, cardLevelNameText;
    engine::Ref<engine::Image> coinImage, cardBG, cardFrame, playerIcon, playerType;
    // Set where an unrevealed card (no name) shows its level name and this mark instead.
    engine::Ref<engine::Image> questionMark;

    // Shows the rewards in list order, each through its first value; entries without a value are
    // left out. No reward shows neither slot.
    void show(const std::vector<RewardsList>& rewards) const;

private:
    void fillCard(const RewardValues& value) const;
    void fillCoins(const RewardsList& entry, const RewardValues& value) const;
};

}  // namespace com::tarnwickgames::campaign::v2
