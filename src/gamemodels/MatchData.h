/*
 * Holds the match state behind the match interface, mostly as plain fields with one-line
 * accessors; the methods that change several fields together are defined in the source file. The
 * hand, turn arrays and score boards have no direct setter and are handed out as const references,
 * so they change only through the match methods. The screen flags and settings are simply stored
 * for whoever reads them next.
 */
#pragma once
// The older per-match record (see IMatchData). A new record has empty hand and next lists and empty score
// boards; the turn arrays exist only after InitializeMatchData.

#include "gamemodels/IMatchData.h"

namespace com::tarnwickgames::gamemodels {

class MatchData : public IMatchData {
public:
    int AutoCardDeployCount() const override { return autoCardDeployCount; }
    void setAutoCardDeployCount(int count) override { autoCardDeployCount = count; }
    bool IscardsRestriction() const override { return iscardsRestriction; }
    void setIscardsRestriction(bool restricted) override { iscardsRestriction = restricted; }
    const std::string& CardLevel() const override { return cardLevel; }
    void setCardLevel(std::string level) override { cardLevel = std::move(level); }
    int MaximumCardLevel() const override { return maximumCardLevel; }
    void setMaximumCardLevel(int level) override { maximumCardLevel = level; }
    const std::string& MaximumCardsLevel() const override { return maximumCardsLevel; }
    void setMaximumCardsLevel(std::string levelName) override { maximumCardsLevel = std::move(levelName); }
    bool IsFriendsrequestGS() const override { return isFriendsrequestGS; }
    void setIsFriendsrequestGS(bool arrived) override { isFriendsrequestGS = arrived; }
    bool IsJobShowed() const override { return isJobShowed; }
    void setIsJobShowed(bool shown) override { isJobShowed = shown; }
    bool IsTossWonShowed() const override { return isTossWonShowed; }
    void setIsTossWonShowed(bool shown) override { isTossWonShowed = shown; }
    bool IsTossLostShowed() const override { return isTossLostShowed; }
    void setIsTossLostShowed(bool shown) override { isTossLostShowed = shown; }
    const std::string& TournamentID() const override { return tournamentId; }
    void setTournamentID(std::string id) override { tournamentId = std::move(id); }
    bool IsNetPractice() const override { return netPractice; }
    void setIsNetPractice(bool practice) override { netPractice = practice; }
    bool IsChallengeFriends() const override { return friends_match; }
    void setIsChallengeFriends(bool friendly) override { friends_match = friendly; }
    bool IsLookingForOpponent() const override { return isLookingForOpponent; }
    void setIsLookingForOpponent(bool looking) override { isLookingForOpponent = looking; }
    const std::string& PlayerStyle() const override { return playerStyle; }
    void setPlayerStyle(std::string style) override { playerStyle = std::move(style); }
    std::optional<int> TargetScore() const override { return targetScore; }
    void setTargetScore(std::optional<int> target) override { targetScore = target; }
    // The reference follows the live list: the next update, removal or Clear changes what the
    // caller sees and invalidates its iterators. Copy the list before changing the hand while
    // looping over it.
    const CardList& CardsInHand() const override { return cardsInHand; }
    const CardList& CardsInNext() const override { return nextInCards; }
    int TotalMatchBalls() const override { return totalMatchBalls; }
    // Set by hand through setTotalScore. Recording a ball does not add to it; only
    // InitializeMatchData and Clear reset it to 0.
    int TotalScore() const override { return totalscore; }
    void setTotalScore(int total) override { totalscore = total; }
    float autoTimer() const override { return AutoTimer; }
    void setAutoTimer(float seconds) override { AutoTimer = seconds; }
    // Test for a value before use. Turn n sits at index n - 1, so turn 1 is element 0.
    const std::optional<std::vector<bool>>& TurnChecks() const override { return turnChecks; }
    const std::optional<std::vector<std::optional<TurnData>>>& TurnInfo() const override { return turnInfo; }
    const std::string& BattingPID() const override { return battingPID; }
    const std::string& BowlingPID() const override { return bowlingPID; }
    const std::string& PlayedCard() const override { return playedCard; }
    // Three states: absent in a new record, then whatever the last update stored, and false after
    // Clear.
    std::optional<bool> IsTurnCompleted() const override { return isTurnCompleted; }
    std::optional<int> CurrentInnings() const override { return currentInnings; }
    std::optional<bool> IsInningsDone() const override { return isInningsCompleted; }
    bool IsChallengeDone() const override { return isChallengeDone; }
    bool IsInInningsBreak() const override { return isInInningsBreak; }
    void setIsInInningsBreak(bool inBreak) override { isInInningsBreak = inBreak; }
    bool IsMatchInterrupted() const override { return isMatchInterrupted; }
    void setIsMatchInterrupted(bool interrupted) override { isMatchInterrupted = interrupted; }
    bool MatchLoading() const override { return matchLoading; }
    void setMatchLoading(bool loading) override { matchLoading = loading; }
    const std::string& WinMessage() const override { return winMessage; }
    const InningsScoreBoard& Innings() const override { return innings; }
    const CurrentScoreBoard& ScoreBoard() const override { return scoreBoard; }
    const std::string& PlayerIcon() const override { return playerIcon; }
    void setPlayerIcon(std::string icon) override { playerIcon = std::move(icon); }
    bool isSecondInningsStart() const override { return issecondinningsStart; }
    void setIsSecondInningsStart(bool started) override { issecondinningsStart = started; }

    void InitializeMatchData(const CardList& hand, const CardList& next, std::string battingPID,
                             std::string bowlingPID, int totalBalls, std::optional<int> currentInnings,
                             std::string winMessage) override;
    void UpdateMatchData(const CardList& hand, const CardList& next, std::string playedCard, bool isTurnCompleted,
                         bool isInningsDone, bool isChallengeDone) override;
    void UpdateScoreBoardPerTurn(const std::string& batCard, const std::string& bowlCard,
                                 std::optional<int> currentInnings, std::optional<int> currentOverBalls,
                                 std::optional<int> currentBallScore, std::optional<int> totalRuns,
                                 const CurrentScoreBoard& scoreBoard) override;
    void RemoveCardInHand(const CardPtr& card) override;
    void AddCardToInHand(const CardPtr& card) override;
    // Unlike InitializeMatchData and UpdateMatchData, which keep one next card at most, this
    // stores the complete list.
    void AddNextCard(const CardList& cards) override { nextInCards = cards; }
    void UpdateTurnCheck(int n) override;
    void UpdateTurnInfo(int n, TurnData turn) override;
    void SetupInnings() override;
    // Changes the number alone; turn flags and records stay until SetupInnings runs.
    void SetInnings(std::optional<int> n) override { currentInnings = n; }
    void Clear() override;

    // Both lists become full copies of the given ones.
    void UpdateMatchDeck(const CardList& hand, const CardList& next);

private:
    // Not touched by Clear or InitializeMatchData, so it lasts from match to match until its
    // setter is called.
    bool isFriendsrequestGS = false;
    int autoCardDeployCount = 0;
    bool isJobShowed = false;
    bool isTossWonShowed = false;
    bool isTossLostShowed = false;
    bool iscardsRestriction = false;
    std::string cardLevel;
    std::string tournamentId;
    // Absent means no target has been set, which a reader can tell apart from a target of 0. Clear
    // keeps it, so a new match starts with the old value unless the setter is called.
    std::optional<int> targetScore;
    std::string playerStyle;
    bool netPractice = false;
    bool friends_match = false;
    // Also survives Clear; only its setter changes it.
    bool isLookingForOpponent = false;
    int maximumCardLevel = 0;
    std::string maximumCardsLevel;
    CardList cardsInHand;
    // Holds one card at most after InitializeMatchData or UpdateMatchData, but can hold more after
    // AddNextCard or UpdateMatchDeck. Code that reads it should not assume a single element.
    CardList nextInCards;
    // Counts balls, not turns: the turn arrays are twice as long. Clear sets this to 0 while the
    // arrays keep their length, so take the valid turn range from the arrays.
    int totalMatchBalls = 0;
    std::string battingPID;
    std::string bowlingPID;
    std::string playedCard;
    // Decides whether UpdateScoreBoardPerTurn records anything. UpdateMatchData forces it to true
    // at the end of an innings if the match goes on, whatever its caller passed.
    std::optional<bool> isTurnCompleted;
    // While this is true, a recorded ball also stores the given total runs as the total of its
    // innings.
    std::optional<bool> isInningsCompleted;
    // Set by InitializeMatchData, SetInnings and each recorded ball; UpdateMatchData leaves it
    // alone, even when an innings ends.
    std::optional<int> currentInnings;
    bool isChallengeDone = false;
    bool isInInningsBreak = false;
    // Created together with turnInfo and always of the same length. SetupInnings resets the
    // elements of both but never their number, so a match with another ball count needs
    // InitializeMatchData.
    std::optional<std::vector<bool>> turnChecks;
    // The outer optional says whether the array exists, the inner one whether that turn has a
    // record yet. A turn can be marked done without a record, since the two arrays are written by
    // separate methods.
    std::optional<std::vector<std::optional<TurnData>>> turnInfo;
    int totalscore = 0;
    bool matchLoading = false;
    std::string winMessage;
    float AutoTimer = 0.f;
    bool isMatchInterrupted = false;
    // Grows by one score for each recorded ball. InitializeMatchData does not empty it, so Clear
    // has to run between matches for the lists to start empty.
    InningsScoreBoard innings;
    // Overwritten by each recorded ball. Ball 5 with 4 runs leaves 5 and 4 here, while the score
    // with both card names goes into the innings lists.
    CurrentScoreBoard scoreBoard;
    std::string playerIcon;
    bool issecondinningsStart = false;
};

}  // namespace com::tarnwickgames::gamemodels
