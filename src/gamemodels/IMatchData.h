#pragma once
// The older per-match record of the first-generation match screen: hand, turns, innings and screen flags.

#include <optional>
#include <string>
#include <vector>

#include "gamemodels/Card.h"
#include "gamemodels/CurrentScoreBoard.h"
#include "gamemodels/InningsScoreBoard.h"
#include "gamemodels/TurnData.h"

namespace com::tarnwickgames::gamemodels {

class IMatchData {
public:
    virtual ~IMatchData() = default;

    virtual int AutoCardDeployCount() const = 0;
    virtual void setAutoCardDeployCount(int count) = 0;
    virtual bool IscardsRestriction() const = 0;
    virtual void setIscardsRestriction(bool restricted) = 0;
    virtual const std::string& CardLevel() const = 0;
    virtual void setCardLevel(std::string level) = 0;
    virtual int MaximumCardLevel() const = 0;
    virtual void setMaximumCardLevel(int level) = 0;
    virtual const std::string& MaximumCardsLevel() const = 0;
    virtual void setMaximumCardsLevel(std::string levelName) = 0;
    virtual bool IsFriendsrequestGS() const = 0;
    virtual void setIsFriendsrequestGS(bool arrived) = 0;
    virtual bool IsJobShowed() const = 0;
    virtual void setIsJobShowed(bool shown) = 0;
    virtual bool IsTossWonShowed() const = 0;
    virtual void setIsTossWonShowed(bool shown) = 0;
    virtual bool IsTossLostShowed() const = 0;
    virtual void setIsTossLostShowed(bool shown) = 0;
    virtual const std::string& TournamentID() const = 0;
    virtual void setTournamentID(std::string id) = 0;
    virtual bool IsNetPractice() const = 0;
    virtual void setIsNetPractice(bool practice) = 0;
    virtual bool IsChallengeFriends() const = 0;
    virtual void setIsChallengeFriends(bool friendly) = 0;
    virtual bool IsLookingForOpponent() const = 0;
    virtual void setIsLookingForOpponent(bool looking) = 0;
    virtual const std::string& PlayerStyle() const = 0;
    virtual void setPlayerStyle(std::string style) = 0;
    virtual std::optional<int> TargetScore() const = 0;
    virtual void setTargetScore(std::optional<int> target) = 0;
    virtual const CardList& CardsInHand() const = 0;
    virtual const CardList& CardsInNext() const = 0;
    virtual int TotalMatchBalls() const = 0;
    virtual int TotalScore() const = 0;
    virtual void setTotalScore(int total) = 0;
    virtual float autoTimer() const = 0;
    virtual void setAutoTimer(float seconds) = 0;
    // Per-turn done flags and records, 2 x balls each; absent until InitializeMatchData.
    virtual const std::optional<std::vector<bool>>& TurnChecks() const = 0;
    virtual const std::optional<std::vector<std::optional<TurnData>>>& TurnInfo() const = 0;
    virtual const std::string& BattingPID() const = 0;
    virtual const std::string& BowlingPID() const = 0;
    virtual const std::string& PlayedCard() const = 0;
    virtual std::optional<bool> IsTurnCompleted() const = 0;
    virtual std::optional<int> CurrentInnings() const = 0;
    virtual std::optional<bool> IsInningsDone() const = 0;
    virtual bool IsChallengeDone() const = 0;
    virtual bool IsInInningsBreak() const = 0;
    virtual void setIsInInningsBreak(bool inBreak) = 0;
    virtual bool IsMatchInterrupted() const = 0;
    virtual void setIsMatchInterrupted(bool interrupted) = 0;
    virtual bool MatchLoading() const = 0;
    virtual void setMatchLoading(bool loading) = 0;
    virtual const std::string& WinMessage() const = 0;
    virtual const InningsScoreBoard& Innings() const = 0;
    virtual const CurrentScoreBoard& ScoreBoard() const = 0;
    virtual const std::string& PlayerIcon() const = 0;
    virtual void setPlayerIcon(std::string icon) = 0;
    virtual bool isSecondInningsStart() const = 0;
    virtual void setIsSecondInningsStart(bool started) = 0;

    // Starts a match: the hand (a copy), only the first next card, both ids, balls, innings and message;
    // total 0; new turn arrays of 2 x totalBalls; then SetupInnings().
    virtual void InitializeMatchData(const CardList& hand, const CardList& next, std::string battingPID,
                                     std::string bowlingPID, int totalBalls, std::optional<int> currentInnings,
                                     std::string winMessage) = 0;
    // Stores the played card and flags, replaces the hand and the first next card; at the end of an innings
    // (match not done) also runs SetupInnings() and marks the turn completed.
    virtual void UpdateMatchData(const CardList& hand, const CardList& next, std::string playedCard,
                                 bool isTurnCompleted, bool isInningsDone, bool isChallengeDone) = 0;
    // Records a completed turn's ball in its innings; nothing unless the stored turn is completed and
    // `currentOverBalls` is present. `scoreBoard` is not read.
    virtual void UpdateScoreBoardPerTurn(const std::string& batCard, const std::string& bowlCard,
                                         std::optional<int> currentInnings, std::optional<int> currentOverBalls,
                                         std::optional<int> currentBallScore, std::optional<int> totalRuns,
                                         const CurrentScoreBoard& scoreBoard) = 0;
    // Removes the card (this very card) from the hand if it is there.
    virtual void RemoveCardInHand(const CardPtr& card) = 0;
    // Adds the card unless the hand holds it.
    virtual void AddCardToInHand(const CardPtr& card) = 0;
    // The next list becomes all of `cards`.
    virtual void AddNextCard(const CardList& cards) = 0;
    // Marks turn n (counted from 1) done; a turn outside the arrays is logged and ignored.
    virtual void UpdateTurnCheck(int n) = 0;
    // Stores the record of turn n (counted from 1); a turn outside the arrays is logged and ignored.
    virtual void UpdateTurnInfo(int n, TurnData turn) = 0;
    // Clears every turn flag and record (nothing while the arrays do not exist).
    virtual void SetupInnings() = 0;
    virtual void SetInnings(std::optional<int> n) = 0;
    // Resets the match state; restriction, tournament, practice, friendly, style, target, icon, break,
    // second-innings and timer values and the turn arrays' size are kept.
    virtual void Clear() = 0;
};

}  // namespace com::tarnwickgames::gamemodels
