#pragma once
// The levels panel of one campaign: a level button per match marked completed, playable or locked,
// the selected match's sides, target, description and rewards, the unlock of a locked match and the
// start of a match.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "campaign/CampaignRecords.h"
#include "campaign/CampaignRewardSlots.h"
#include "campaign/CampaignSignals.h"
#include "common/ButtonHooks.h"
#include "common/UIView.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace com::tarnwickgames::campaign::v2 {

// A match's unlock state as this panel knows it: an unlock that succeeds here turns it true without
// a new fetch.
class campaignMatchUnlock {
public:
    campaignMatchUnlock(std::string matchId, bool isUnlocked) : matchId_(std::move(matchId)), isUnlocked_(isUnlocked) {}
    const std::string& MatchId() const { return matchId_; }
    bool IsUnlocked() const { return isUnlocked_; }
    void setIsUnlocked(bool value) { isUnlocked_ = value; }

private:
    std::string matchId_;
    bool isUnlocked_;
};

class PlayerCampaignLevelsView : public common::UIView {
public:
    static constexpr float RestingY = -573.f;  // a level button's local y
    static constexpr float RaisedBy = 35.f;    // the playable level's button stands out
    static constexpr int MarkerChild = 0;      // a level button's selection marker
    static constexpr int StateIconChild = 2;   // a level button's state image

    PlayerCampaignLevelsView() = default;
    PlayerCampaignLevelsView(const PlayerCampaignLevelsView&) = delete;

    Campaign m_campaign;
    std::vector<matches> m_matches;
    matches m_match;
    std::string m_matchId;
    int currentLevel = 0;
    std::vector<campaignMatchUnlock> campaignMatchUnlockList;
    std::string userName;

    std::vector<engine::Ref<engine::Button>> m_LevelsButton;  // five, in match order
    engine::Ref<engine::Button> m_playButton, m_unlockButton, m_backButton;
    engine::Ref<engine::Text> m_starNameText, m_teamNameText, m_descriptionText, m_targetDescription,
        m_rewardsHeadingText, m_rewardCoinsText, m_rewardCardsText, m_cardNameText, m_cardLevelNameText,
        m_unlockResponseText;
    engine::Ref<engine::Image> starImage, rewardCoinImage, cardBG, cardFrame, playerIcon, playerType,
        rewardQuestionMark;
    engine::Ref<engine::GameObject> m_responsePopup, m_rewardCoinsObject, m_rewardCardsObject, m_campaignPanel;

    // Set by the mediator.
    std::shared_ptr<UnlockCampaignSignal> unlockCampaignSignal;
    std::shared_ptr<GetCampaignsListSignal> getCampaignsListSignal;
    std::shared_ptr<CampaignPlaySignal> campaignPlaySignal;

    void UpdateView(const Campaign& campaign);
    void onLevelClick(int level);
    void showUnlockResponse(const std::string& message, bool response);
    void onCampaignMatchPlayClick();
    void OnUnlockclicked();
    void OnBackClicked();
    void onMatchmaking();
    void ShowPlayerName(const std::string& displayName) { userName = displayName; }

    void OnShow(bool show) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    int shownLevels() const;
    void setStateIcon(int level, std::string_view picture);
    void raise(int level);
    void showPlayOrUnlock(bool unlocked);
    void popup(const std::string& message);
    CampaignRewardSlots rewardSlots() const;
    common::ButtonHooks hooks_;
    // The match whose unlock is awaited: the answer applies to it, wherever the selection is now.
    std::optional<std::string> unlockRequested_;
};

}  // namespace com::tarnwickgames::campaign::v2
