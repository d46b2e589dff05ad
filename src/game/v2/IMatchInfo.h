#pragma once
// The live match model: one shared instance for the whole run, bound by the root context. It holds the
// state of the match being played (innings, turn counters, flags, chase values, result) and the hand-off
// values other screens write before or after a match (kind of match, tournament restriction, campaign
// target, first hint, ...). Clear() resets only the turn state; hand-off values stay until their owner
// overwrites them.

#include <memory>
#include <string>
#include <vector>

#include "game/v2/InningsInfo.h"
#include "game/v2/Winner.h"

namespace com::tarnwickgames::game::v2 {

class IMatchInfo {
public:
    virtual ~IMatchInfo() = default;

    // Balls left in the second innings.
    virtual int remainingBalls() const = 0;
    // Runs still needed in the second innings.
    virtual int remainingTarget() const = 0;
    // Overs per innings (always 1).
    virtual int totalMatchOvers() const = 0;
    // Number (1 or 2) of the innings being played; 0 when there is no match.
    virtual int currentInningId() const = 0;
    // "turnCount" of the last turn record applied in the current innings.
    virtual int turnCount() const = 0;
    virtual void setTurnCount(int value) = 0;
    // Turn records applied in the current match.
    virtual int turnCompletedCount() const = 0;
    virtual void setTurnCompletedCount(int value) = 0;
    // Automatic card plays in a row.
    virtual int autoCardDeployCount() const = 0;
    virtual void setAutoCardDeployCount(int value) = 0;
    // Automatic card plays allowed in a row.
    virtual int autoCardDeployLimit() const = 0;
    virtual void setAutoCardDeployLimit(int value) = 0;
    // Kept for readers; nothing sets it.
    virtual bool isAutoCardDeployLimitExceeded() const = 0;
    virtual void setIsAutoCardDeployLimitExceeded(bool value) = 0;
    // The local player plays the next card.
    virtual bool isThisMyTurn() const = 0;
    virtual void setIsThisMyTurn(bool value) = 0;
    // The match is over.
    virtual bool isChallengeDone() const = 0;
    virtual void setIsChallengeDone(bool value) = 0;
    // The current innings has ended.
    virtual bool isInningsDone() const = 0;
    virtual void setIsInningsDone(bool value) = 0;
    // The match is a friend challenge.
    virtual bool isFriendChallengeMatch() const = 0;
    virtual void setIsFriendChallengeMatch(bool value) = 0;
    // A match is being sought or played.
    virtual bool IsPlaying() const = 0;
    virtual void setIsPlaying(bool value) = 0;
    // A hint was used for the card about to be played.
    virtual bool IsHintUsed() const = 0;
    virtual void setIsHintUsed(bool value) = 0;
    // Match-summary flag; modules only ever clear it.
    virtual bool isMatchSummary() const = 0;
    virtual void setIsMatchSummary(bool value) = 0;
    // The opponent is taken to have left the match.
    virtual bool isOpponentLeft() const = 0;
    virtual void setIsOpponentLeft(bool value) = 0;
    // The match summary has no key moment to show.
    virtual bool isHavingNoKeyMoment() const = 0;
    virtual void setIsHavingNoKeyMoment(bool value) = 0;
    // Target of a campaign chase.
    virtual int CampaignTarget() const = 0;
    virtual void setCampaignTarget(int value) = 0;
    // Result of the match; None until one is set.
    virtual Winner winner() const = 0;
    // The innings added last (kept after Clear until the next InitMatchInfo); null before any.
    virtual const std::shared_ptr<InningsInfo>& currentInning() const = 0;
    // Margin in runs of the won or lost push.
    virtual int winlossRuns() const = 0;
    virtual void setWinlossRuns(int value) = 0;
    // The local player bats in the second innings.
    virtual bool isPlayerSecondInningsBatting() const = 0;
    virtual void setIsPlayerSecondInningsBatting(bool value) = 0;
    // The match was started from the main menu's Play button.
    virtual bool IsPlayClicked() const = 0;
    virtual void setIsPlayClicked(bool value) = 0;
    // Id of the tournament being played.
    virtual const std::string& TournamentID() const = 0;
    virtual void setTournamentID(std::string value) = 0;
    // The match was started from a tournament.
    virtual bool IsTournamentClicked() const = 0;
    virtual void setIsTournamentClicked(bool value) = 0;
    // The player skipped the hint offer before the match.
    virtual bool IsHintSkipClicked() const = 0;
    virtual void setIsHintSkipClicked(bool value) = 0;
    // The match is a net-practice match.
    virtual bool IsNetPracticeClicked() const = 0;
    virtual void setIsNetPracticeClicked(bool value) = 0;
    // The backend ended the match early.
    virtual bool isMatchInterrupted() const = 0;
    virtual void setIsMatchInterrupted(bool value) = 0;
    // A tournament card-level restriction is active.
    virtual bool IscardsRestriction() const = 0;
    virtual void setIscardsRestriction(bool value) = 0;
    // The match is a campaign match (innings 2 only).
    virtual bool IsCampaignMatch() const = 0;
    virtual void setIsCampaignMatch(bool value) = 0;
    // A campaign match in which the player defends.
    virtual bool IsCampaignDefend() const = 0;
    virtual void setIsCampaignDefend(bool value) = 0;
    // Id of the campaign match being played.
    virtual const std::string& campaignMatchId() const = 0;
    virtual void setCampaignMatchId(std::string value) = 0;
    // Restricted card level name of the tournament.
    virtual const std::string& CardLevel() const = 0;
    virtual void setCardLevel(std::string value) = 0;
    // First hint text of the match.
    virtual const std::string& InitialHint() const = 0;
    virtual void setInitialHint(std::string value) = 0;
    // Card named by the first hint.
    virtual const std::string& initialHintCard() const = 0;
    virtual void setInitialHintCard(std::string value) = 0;
    // Profile name handed to the profile screen.
    virtual const std::string& gamewallProfilename() const = 0;
    virtual void setGamewallProfilename(std::string value) = 0;
    // Highest allowed card level of a restricted tournament.
    virtual int MaximumCardLevel() const = 0;
    virtual void setMaximumCardLevel(int value) = 0;
    // Level name that goes with MaximumCardLevel.
    virtual const std::string& MaximumCardsLevel() const = 0;
    virtual void setMaximumCardsLevel(std::string value) = 0;
    // Description of the campaign match.
    virtual const std::string& campaignMatchDescription() const = 0;
    virtual void setCampaignMatchDescription(std::string value) = 0;

    // Adds innings `currentInning` (batter, bowler, copies of the hand and waiting cards) and makes it
    // current. For innings 2 the chase starts: the campaign target in a campaign match, else the target of
    // the innings before, with six balls to go.
    virtual void InitMatchInfo(const std::string& batterId, const std::string& bowler,
                               const std::vector<std::string>& handCards, const std::vector<std::string>& nextCards,
                               int currentInning) = 0;
    // The innings numbered currentInningId, or null.
    virtual std::shared_ptr<InningsInfo> GetCurrentInning() const = 0;
    // The innings before the newest one, or null when fewer than two exist.
    virtual std::shared_ptr<InningsInfo> GetLastInning() const = 0;
    // The first innings numbered `inning`, or null.
    virtual std::shared_ptr<InningsInfo> GetInning(int inning) const = 0;
    // Total score of the first innings `playerId` batted in; 0 when none (or not yet marked done).
    virtual int GetMyScore(const std::string& playerId) const = 0;
    // The first waiting card of the current innings; empty when there is none.
    virtual std::string GetNextCard() const = 0;
    // Stores the result.
    virtual void SetWinner(Winner winner) = 0;
    // Removes the first card of that name from the current hand, if there.
    virtual void RemovePlayedCard(const std::string& cardName) = 0;
    // Records one finished ball of innings `inningId`; `currentOverBall` counts the balls of the innings so
    // far, this one included. In the second innings it also moves the chase values.
    virtual void UpdateTurn(int inningId, const std::string& batCard, const std::string& bowlCard, int run,
                            int currentOverBall) = 0;
    // Replaces the hand and the waiting cards of innings `inningId`.
    virtual void UpdateCards(int inningId, const std::vector<std::string>& handCards,
                             const std::vector<std::string>& nextCards) = 0;
    // Resets the turn state of a finished match: no innings, innings id 0, turn flags and counters cleared,
    // no winner. Every other value is kept.
    virtual void Clear() = 0;
};

}  // namespace com::tarnwickgames::game::v2

// The one implementation comes with the interface, as its includers have always had it.
#include "game/v2/MatchInfo.h"
