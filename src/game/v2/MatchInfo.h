/*
 * Holds the state of one match in plain members behind the IMatchInfo interface: the innings, the
 * turn and card counters, the winner and many flags and texts. The inline accessors each read or
 * store a single member and derive nothing, so related values agree only if the caller sets all of
 * them. The innings list, the current innings, the remaining balls and the remaining target have
 * no plain setter; callers move those on through calls such as InitMatchInfo, UpdateTurn and
 * Clear.
 */
#pragma once
// The one implementation of the live match model (see IMatchInfo). It belongs to the contracts library,
// so the root context binds it without linking the match module.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/v2/IMatchInfo.h"

namespace com::tarnwickgames::game::v2 {

// A const MatchInfo protects its own members but not the innings: they are handed out as
// shared_ptr to a non-const InningsInfo, so a caller can change an innings through a const
// reference and the match sees the change.
class MatchInfo : public IMatchInfo {
public:
    // Balls of one over; every innings has one over.
    static constexpr int BallsPerOver = 6;

    // This and remainingTarget return stored numbers; nothing is worked out on reading. Both are 0
    // in a new object, so a 0 does not by itself tell that an innings was played out.
    int remainingBalls() const override { return remainingBalls_; }
    int remainingTarget() const override { return remainingTarget_; }
    // Starts at 1, which with BallsPerOver gives 1 * 6 = 6 balls an innings.
    int totalMatchOvers() const override { return m_matchOvers_; }
    int currentInningId() const override { return currentInningId_; }
    int turnCount() const override { return m_turnCount_; }
    void setTurnCount(int value) override { m_turnCount_ = value; }
    int turnCompletedCount() const override { return m_turnCompletedCount_; }
    void setTurnCompletedCount(int value) override { m_turnCompletedCount_ = value; }
    // Count, limit and exceeded flag are three separate values. Setting the count to 3 with a
    // limit of 3 leaves the flag false until setIsAutoCardDeployLimitExceeded is called, so
    // whoever raises the count must also compare and set the flag.
    int autoCardDeployCount() const override { return m_autoCardDeployCount_; }
    void setAutoCardDeployCount(int value) override { m_autoCardDeployCount_ = value; }
    int autoCardDeployLimit() const override { return m_autoCardDeployLimit_; }
    void setAutoCardDeployLimit(int value) override { m_autoCardDeployLimit_ = value; }
    bool isAutoCardDeployLimitExceeded() const override { return m_autocardDeployLimitExceeded_; }
    void setIsAutoCardDeployLimitExceeded(bool value) override { m_autocardDeployLimitExceeded_ = value; }
    bool isThisMyTurn() const override { return isThisMyTurn_; }
    void setIsThisMyTurn(bool value) override { isThisMyTurn_ = value; }
    bool isChallengeDone() const override { return isChallengeDone_; }
    void setIsChallengeDone(bool value) override { isChallengeDone_ = value; }
    bool isInningsDone() const override { return isInningsDone_; }
    void setIsInningsDone(bool value) override { isInningsDone_ = value; }
    bool isFriendChallengeMatch() const override { return isFriendChellenge_; }
    void setIsFriendChallengeMatch(bool value) override { isFriendChellenge_ = value; }
    bool IsPlaying() const override { return isPlaying_; }
    void setIsPlaying(bool value) override { isPlaying_ = value; }
    bool IsHintUsed() const override { return ishintused_; }
    void setIsHintUsed(bool value) override { ishintused_ = value; }
    bool isMatchSummary() const override { return IsMatchSummary_; }
    void setIsMatchSummary(bool value) override { IsMatchSummary_ = value; }
    bool isOpponentLeft() const override { return IsOpponentLeft_; }
    void setIsOpponentLeft(bool value) override { IsOpponentLeft_ = value; }
    bool isHavingNoKeyMoment() const override { return IsHavingNoKeyMoment_; }
    void setIsHavingNoKeyMoment(bool value) override { IsHavingNoKeyMoment_ = value; }
    // Kept apart from remainingTarget: storing a campaign target here does not change the target
    // still to be chased.
    int CampaignTarget() const override { return campaignTarget_; }
    void setCampaignTarget(int value) override { campaignTarget_ = value; }
    Winner winner() const override { return winner_; }
    // Returns a reference to the member itself, which is null in a new object and shows another
    // innings once the member is reassigned. Copy the pointer to hold on to one innings.
    const std::shared_ptr<InningsInfo>& currentInning() const override { return currentInning_; }
    int winlossRuns() const override { return m_winlossRuns_; }
    void setWinlossRuns(int value) override { m_winlossRuns_ = value; }
    bool isPlayerSecondInningsBatting() const override { return m_isPlayerSecondInningsBatting_; }
    void setIsPlayerSecondInningsBatting(bool value) override { m_isPlayerSecondInningsBatting_ = value; }
    bool IsPlayClicked() const override { return m_IsPlayClicked_; }
    void setIsPlayClicked(bool value) override { m_IsPlayClicked_ = value; }
    // The string getters return references into this object, so a later call of the matching
    // setter changes the text the caller sees; copy it to keep it. The setters take their argument
    // by value and move it in, so a temporary is stored without a further copy.
    const std::string& TournamentID() const override { return m_tournamentId_; }
    void setTournamentID(std::string value) override { m_tournamentId_ = std::move(value); }
    bool IsTournamentClicked() const override { return m_IsTournamentClicked_; }
    void setIsTournamentClicked(bool value) override { m_IsTournamentClicked_ = value; }
    bool IsHintSkipClicked() const override { return m_IsHintSkipClicked_; }
    void setIsHintSkipClicked(bool value) override { m_IsHintSkipClicked_ = value; }
    bool IsNetPracticeClicked() const override { return m_IsNetPracticeClicked_; }
    void setIsNetPracticeClicked(bool value) override { m_IsNetPracticeClicked_ = value; }
    bool isMatchInterrupted() const override { return m_isMatchInterrupted_; }
    void setIsMatchInterrupted(bool value) override { m_isMatchInterrupted_ = value; }
    bool IscardsRestriction() const override { return m_iscardsRestriction_; }
    void setIscardsRestriction(bool value) override { m_iscardsRestriction_ = value; }
    bool IsCampaignMatch() const override { return isCampaignMatch_; }
    void setIsCampaignMatch(bool value) override { isCampaignMatch_ = value; }
    // Independent of IsCampaignMatch: setting one flag leaves the other as it was.
    bool IsCampaignDefend() const override { return isCampaignDefend_; }
    void setIsCampaignDefend(bool value) override { isCampaignDefend_ = value; }
    const std::string& campaignMatchId() const override { return CampaignMatchId_; }
    void setCampaignMatchId(std::string value) override { CampaignMatchId_ = std::move(value); }
    const std::string& CardLevel() const override { return m_cardLevel_; }
    void setCardLevel(std::string value) override { m_cardLevel_ = std::move(value); }
    const std::string& InitialHint() const override { return m_initialHint_; }
    void setInitialHint(std::string value) override { m_initialHint_ = std::move(value); }
    const std::string& initialHintCard() const override { return m_initialHintCard_; }
    void setInitialHintCard(std::string value) override { m_initialHintCard_ = std::move(value); }
    const std::string& gamewallProfilename() const override { return m_gamewallprofilename_; }
    void setGamewallProfilename(std::string value) override { m_gamewallprofilename_ = std::move(value); }
    // Not the same value as MaximumCardsLevel below: this one is a number, that one a text, and
    // setting either leaves the other alone.
    int MaximumCardLevel() const override { return m_maximumCardLevel_; }
    void setMaximumCardLevel(int value) override { m_maximumCardLevel_ = value; }
    const std::string& MaximumCardsLevel() const override { return m_maximumCardsLevel_; }
    void setMaximumCardsLevel(std::string value) override { m_maximumCardsLevel_ = std::move(value); }
    const std::string& campaignMatchDescription() const override { return campaignDescription_; }
    void setCampaignMatchDescription(std::string value) override { campaignDescription_ = std::move(value); }

    // Hand cards come before next cards, here and in UpdateCards. Both lists have the same type,
    // so swapped arguments would still compile.
    void InitMatchInfo(const std::string& batterId, const std::string& bowler,
                       const std::vector<std::string>& handCards, const std::vector<std::string>& nextCards,
                       int currentInning) override;
    // Returns its own shared_ptr, so the innings stays alive for the caller even if the match lets
    // go of it, unlike the reference that currentInning() gives.
    std::shared_ptr<InningsInfo> GetCurrentInning() const override;
    std::shared_ptr<InningsInfo> GetLastInning() const override;
    std::shared_ptr<InningsInfo> GetInning(int inning) const override;
    int GetMyScore(const std::string& playerId) const override;
    std::string GetNextCard() const override;
    // Only records the result. The playing, innings-done and summary flags keep their values and
    // have to be set separately.
    void SetWinner(Winner winner) override { winner_ = winner; }
    void RemovePlayedCard(const std::string& cardName) override;
    // The batting card comes before the bowling card, and the runs before the ball of the over;
    // each pair shares a type, so the compiler cannot catch a swap.
    void UpdateTurn(int inningId, const std::string& batCard, const std::string& bowlCard, int run,
                    int currentOverBall) override;
    void UpdateCards(int inningId, const std::vector<std::string>& handCards,
                     const std::vector<std::string>& nextCards) override;
    // The default values in the private section apply only when an object is constructed. They do
    // not come back by themselves when the same object serves another match, so bear this call in
    // mind when adding a field.
    void Clear() override;

    // Every innings of the current match, in the order they were added.
    const std::vector<std::shared_ptr<InningsInfo>>& Innings() const { return Innings_; }

private:
    std::vector<std::shared_ptr<InningsInfo>> Innings_;
    int m_matchOvers_ = 1;
    int m_turnCount_ = 0;
    int m_turnCompletedCount_ = 0;
    int m_autoCardDeployCount_ = 0;
    int m_autoCardDeployLimit_ = 0;
    bool m_autocardDeployLimitExceeded_ = false;
    int currentInningId_ = 0;
    bool isThisMyTurn_ = false;
    bool ishintused_ = false;
    bool isChallengeDone_ = false;
    bool isFriendChellenge_ = false;
    bool isPlaying_ = false;
    bool isInningsDone_ = false;
    int remainingBalls_ = 0;
    int remainingTarget_ = 0;
    int campaignTarget_ = 0;
    // None stands for no result so far and is distinct from Draw, which is a result.
    Winner winner_ = Winner::None;
    bool m_isMatchInterrupted_ = false;
    bool m_isPlayerSecondInningsBatting_ = false;
    bool m_IsPlayClicked_ = false;
    bool m_IsHintSkipClicked_ = false;
    bool m_IsNetPracticeClicked_ = false;
    bool m_IsTournamentClicked_ = false;
    // A second owner beside Innings_: an innings held here stays alive even when the list drops
    // it, so the two members have to be changed together.
    std::shared_ptr<InningsInfo> currentInning_;
    int m_winlossRuns_ = 0;
    bool m_iscardsRestriction_ = false;
    std::string m_cardLevel_;
    std::string m_tournamentId_;
    std::string m_gamewallprofilename_;
    std::string m_initialHint_;
    std::string m_initialHintCard_;
    int m_maximumCardLevel_ = 0;
    std::string m_maximumCardsLevel_;
    bool IsMatchSummary_ = false;
    bool IsOpponentLeft_ = false;
    bool isCampaignMatch_ = false;
    bool isCampaignDefend_ = false;
    std::string campaignDescription_;
    std::string CampaignMatchId_;
    bool IsHavingNoKeyMoment_ = false;
};

}  // namespace com::tarnwickgames::game::v2
