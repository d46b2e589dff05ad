#include "campaign/SinglePlayerCampaignItemView.h"

#include <cstdio>

#include "campaign/CampaignPictures.h"
#include "common/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "tween/Tweens.h"

namespace com::tarnwickgames::campaign::v2 {

namespace {

constexpr float kPopInScale = 0.6f;
constexpr float kPopInSeconds = 0.45f;
constexpr float kPopInDelay = 0.15f;

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->setText(value);
}

std::string twoDigits(long long value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return buffer;
}

}  // namespace

std::string SinglePlayerCampaignItemView::GetTime(std::chrono::seconds t) {
    const long long total = t.count();
    const long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
    if (days >= 1) return twoDigits(days) + "D " + twoDigits(hours) + "H " + twoDigits(minutes) + "Min";
    if (hours >= 1) return twoDigits(hours) + "H " + twoDigits(minutes) + "Min";
    if (minutes >= 1) return twoDigits(minutes) + "M";
    if (seconds >= 1) return twoDigits(seconds) + "S";
    return {};
}

void SinglePlayerCampaignItemView::Initialize(const Campaign& campaign, std::function<void(const Campaign&)> onOpen,
                                              const std::string& /*playerType*/) {
    // A campaign of fewer than five matches has no reward match: no heading of its rewards, no slots.
    const matches* rewardMatch = campaign.matches.size() > RewardMatch ? &campaign.matches[RewardMatch] : nullptr;
    setText(m_rewardsHeaderText, rewardMatch != nullptr && rewardMatch->completed ? "Rewarded" : "Rewards");
    if (auto* image = starImage.get()) image->setSprite(CampaignPictures::star(campaign.starName));
    m_timeLeft = std::chrono::seconds(campaign.timeLeft);
    m_campaign = campaign;
    setText(m_starNameText, campaign.starName);
    setText(m_startTimeText, GetTime(m_timeLeft));
    setText(m_starDescription, campaign.starDescription);

    if (auto* button = m_campaignPlayButton.get()) {
        button->gameObject().setActive(true);
        // Both looks are set: a recycled cell may have shown an unlocked campaign before.
        engine::Transform& at = button->gameObject().transform();
        const float x = campaign.isUnlocked ? 0.f : lockedOpenButtonX;
        at.setLocalPosition({x, at.localPosition().y, 0.f});
        if (auto* image = button->gameObject().getComponent<engine::Image>()) {
            image->setSprite(campaign.isUnlocked ? CampaignPictures::load(CampaignPictures::UnlockedCampaignButton)
                                                 : lockedOpenButtonSprite);
        }
    }
    m_campaignViewClick = std::move(onOpen);
    gameObject().setActive(true);

    rewardSlots().show(rewardMatch != nullptr ? rewardMatch->rewards.rewardsList : std::vector<RewardsList>{});

    tween::killAll(gameObject());
    gameObject().transform().setLocalScale({kPopInScale, kPopInScale, kPopInScale});
    tween::scale(gameObject(), 1.f, kPopInSeconds).setDelay(kPopInDelay);
}

void SinglePlayerCampaignItemView::onCampaignViewClick() {
    common::AudioManager::PlaySound("ButtonClick");
    if (m_campaignViewClick) m_campaignViewClick(m_campaign);
}

void SinglePlayerCampaignItemView::onEnable() { hooks_.hook(m_campaignPlayButton, [this] { onCampaignViewClick(); }); }

void SinglePlayerCampaignItemView::onDisable() { hooks_.clear(); }

void SinglePlayerCampaignItemView::remapReferences(const engine::ReferenceMap& map) {
    BaseLayoutCell::remapReferences(map);
    m_campaignPlayButton = map(m_campaignPlayButton);
    for (auto* t : {&m_starNameText, &m_startTimeText, &m_starDescription, &m_rewardsHeaderText, &m_rewardCoinsCount,
                    &m_rewardsCardNameText, &m_cardNameText, &m_cardLevelNameText}) {
        *t = map(*t);
    }
    for (auto* i : {&starImage, &rewardCoinImage, &cardBG, &cardFrame, &playerIcon, &playerType}) *i = map(*i);
    m_rewardCoinsObject = map(m_rewardCoinsObject);
    m_rewardCardsObject = map(m_rewardCardsObject);
}

CampaignRewardSlots SinglePlayerCampaignItemView::rewardSlots() const {
    return {m_rewardCoinsObject, m_rewardCardsObject, m_rewardCoinsCount, m_rewardsCardNameText, m_cardNameText,
            m_cardLevelNameText, rewardCoinImage, cardBG, cardFrame, playerIcon, playerType, {}};
}

}  // namespace com::tarnwickgames::campaign::v2
