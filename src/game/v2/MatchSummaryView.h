#pragma once
// The last screen of a match: both sides' names and scores (the campaign's in a campaign match), the
// key moment, and the coin, hint and card rewards with their pop-ups. Its home and play-again buttons
// run the actions the scorecard hands it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "game/v2/AchievementReachableObject.h"
#include "game/v2/MatchSummaryData.h"
#include "game/v2/RewardCardView.h"
#include "gamemodels/IChallengeInfo.h"
#include "tween/Sequence.h"

namespace com::tarnwickgames::game::v2 {

class MatchSummaryView : public engine::Behaviour {
public:
    // A reward pop-up grows in over this, stays until PopupShrinkAt and shrinks over this again.
    static constexpr float PopupTweenSeconds = 0.25f;
    static constexpr float PopupShrinkAt = 4.f;

    engine::Ref<engine::Button> m_homeBtn, m_replayBtn, m_coinsButton, m_hintsButton, cardsRewardButton,
        rewardsPopupCloseButton, m_achievementReachablecloseBtn;
    engine::Ref<engine::Text> m_myNameText, m_oppoentNameText, m_myScoreText, m_opponentScoreText,
        campaignDescriptionText;
    engine::Ref<engine::GameObject> matchSummaryPlayerField, matchSummaryOpponentField;
    // Under the scores: why the match ended early, when it did.
    engine::Ref<engine::Text> m_resultNoteText;
    engine::Ref<engine::Text> m_coinsText, m_hintsText, m_cardsText, m_coinsRHintsText;
    engine::Ref<engine::GameObject> coinsORHintsRewardPopup;
    engine::Ref<engine::Text> m_outcomeText, m_keymovementText, m_noKeyMomentText, m_winnerCardNameText,
        m_winnerCardLevelText, m_looserCardNameText, m_looserCardLevelText;
    engine::Ref<engine::Image> m_winnerCard, m_winnerCardTypeFrame, m_winnerCardTypeBG, m_winnerCardType, m_looserCard,
        m_looserCardTypeFrame, m_looserCardTypeBG, m_looserCardType;
    engine::Ref<engine::GameObject> m_leftCard, m_rightCard, VsImage;
    engine::Ref<engine::GameObject> rewardsPopup, cardRewardsContainer;
    engine::Ref<RewardCardView> rewardCardView;
    engine::Ref<engine::GameObject> AchievementReachablepanel;
    // Layout links the screen may carry; nothing reads them.
    engine::Ref<engine::GameObject> applicableAchievementsContainer, achievementItemView, m_vsObject, m_winnerShot,
        m_looserShot;

    // Fills the summary from the match-end data and shows it. In a campaign match the names and scores
    // come from `challengeInfo` and the campaign description shows.
    void Initialize(const MatchSummaryData& data, std::function<void()> onHome, std::function<void()> onReplay,
                    bool isCampaignMatch, const gamemodels::IChallengeInfo* challengeInfo,
                    const std::string& campaignDescription, bool isHavingNoKeyMoment);
    // The scorecard's note on an interrupted result; an empty note hides the line.
    void ShowResultNote(const std::string& note);
    // Kept for callers; the close-to-completion list is shown by the achievement screen instead.
    void InitializeAchievementReachableData(const std::vector<AchievementReachableObject>& list);

    // The buttons' actions.
    void OnCoinsClicked();
    void OnHintsClicked();
    void OnCardRewardsClicked();
    void OnCardRewardsClosed();
    void OnHomeClicked();
    void OnReplayClicked();
    void OnAchievementPanelClosed();

    // The reward tiles shown now.
    std::vector<RewardCardView*> rewardTiles() const;
    const MatchSummaryData& matchSummaryData() const { return m_matchSummaryData; }

    void remapReferences(const engine::ReferenceMap& m) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void showRewardPopup(const std::string& text);
    void destroyRewardTiles();

    std::string userName, coinsCount, hintsCount;
    std::function<void()> onHomeClick, onReplayClick;
    MatchSummaryData m_matchSummaryData;
    std::optional<tween::Sequence> popupSequence_;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> listeners_;
};

// A reward count as text: its decimal value, 0 when missing or not a number.
int rewardCount(const std::string& text);

// Builds the (inactive) summary panel "MatchSummaryView" under `canvas`; buttons "SummaryHomeButton",
// "SummaryReplayButton", "CoinsRewardButton", "HintsRewardButton", "CardsRewardButton",
// "CardRewardsCloseButton", "AchievementPanelCloseButton".
MatchSummaryView& buildMatchSummaryView(engine::GameObject& canvas);

}  // namespace com::tarnwickgames::game::v2
