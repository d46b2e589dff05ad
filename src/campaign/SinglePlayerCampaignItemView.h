#pragma once
// One campaign cell of the list panel's recycling list: the star, the time left, the description,
// the open button and the rewards of the campaign's last match. A fill sets every state it shows,
// so a recycled cell keeps nothing of the campaign it showed before.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "CustomLayout/BaseLayoutCell.h"
#include "campaign/CampaignRecords.h"
#include "campaign/CampaignRewardSlots.h"
#include "common/ButtonHooks.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace com::tarnwickgames::campaign::v2 {

class SinglePlayerCampaignItemView : public CustomLayout::BaseLayoutCell {
public:
    // The match whose rewards the cell shows (the campaign's fifth).
    static constexpr std::size_t RewardMatch = 4;

    SinglePlayerCampaignItemView() = default;
    SinglePlayerCampaignItemView(const SinglePlayerCampaignItemView&) = default;

    Campaign m_campaign;
    std::chrono::seconds m_timeLeft{0};
    std::function<void(const Campaign&)> m_campaignViewClick;

    engine::Ref<engine::Button> m_campaignPlayButton;
    engine::Ref<engine::Text> m_starNameText, m_startTimeText, m_starDescription, m_rewardsHeaderText;
    engine::Ref<engine::Text> m_rewardCoinsCount, m_rewardsCardNameText, m_cardNameText, m_cardLevelNameText;
    engine::Ref<engine::Image> starImage, rewardCoinImage, cardBG, cardFrame, playerIcon, playerType;
    // The coin reward's slot and the card reward's.
    engine::Ref<engine::GameObject> m_rewardCoinsObject, m_rewardCardsObject;
    // The open button's look for a campaign that is not unlocked: its resting x and sprite.
    float lockedOpenButtonX = 0.f;
    std::optional<engine::Sprite> lockedOpenButtonSprite;

    void Initialize(const Campaign& campaign, std::function<void(const Campaign&)> onOpen,
                    const std::string& playerType = "");
    void onCampaignViewClick();
    // The time-left text, computed once when the cell is filled.
    static std::string GetTime(std::chrono::seconds t);

protected:
    void onEnable() override;
    void onDisable() override;
    void remapReferences(const engine::ReferenceMap& map) override;

private:
    CampaignRewardSlots rewardSlots() const;
    common::ButtonHooks hooks_;
};

}  // namespace com::tarnwickgames::campaign::v2
