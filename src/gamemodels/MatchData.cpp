/*
 * Keeps the state of one match as it moves from turn to turn. InitializeMatchData sizes the turn
 * arrays, UpdateMatchData then stores each played card with its flags, and UpdateScoreBoardPerTurn
 * reads those flags to decide whether and where a ball is recorded, so it has to run after
 * UpdateMatchData. Clear returns the record to an idle state without dropping the arrays.
 */
#include "gamemodels/MatchData.h"

#include <algorithm>

#include "log/Log.h"

namespace com::tarnwickgames::gamemodels {
namespace {

// Only the first of the next cards is kept in the record.
CardList firstOf(const CardList& next) { return next.empty() ? CardList{} : CardList{next.front()}; }

}  // namespace

void MatchData::InitializeMatchData(const CardList& hand, const CardList& next, std::string battingPID,
                                    std::string bowlingPID, int totalBalls, std::optional<int> currentInnings,
                                    std::string winMessage) {
    cardsInHand = hand;
    nextInCards = firstOf(next);
    this->battingPID = std::move(battingPID);
    this->bowlingPID = std::move(bowlingPID);
    this->currentInnings = currentInnings;
    totalMatchBalls = totalBalls;
    this->winMessage = std::move(winMessage);
    totalscore = 0;
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. 12 balls give 24 turns, -3 gives none.
    const auto turns = static_cast<std::size_t>(std::max(0, totalBalls)) * 2;
    turnChecks = std::vector<bool>(turns, false);
    turnInfo = std::vector<std::optional<TurnData>>(turns);
    SetupInnings();
}

void MatchData::UpdateMatchData(const CardList& hand, const CardList& next, std::string playedCard,
                                bool isTurnCompleted, bool isInningsDone, bool isChallengeDone) {
    this->playedCard = std::move(playedCard);
    this->isTurnCompleted = isTurnCompleted;
    isInningsCompleted = isInningsDone;
    this->isChallengeDone = isChallengeDone;
    cardsInHand = hand;
    nextInCards = firstOf(next);
    // When the whole match is done the turn arrays are left alone, so the last innings' turns stay
    // readable.
    if (isInningsDone && !isChallengeDone) {
        SetupInnings();
        // Must follow the assignment above, as it overrides a false argument; the innings' last
        // ball then passes the check in UpdateScoreBoardPerTurn.
        this->isTurnCompleted = true;
    }
}

void MatchData::UpdateScoreBoardPerTurn(const std::string& batCard, const std::string& bowlCard,
                                        std::optional<int> currentInnings, std::optional<int> currentOverBalls,
                                        std::optional<int> currentBallScore, std::optional<int> totalRuns,
                                        const CurrentScoreBoard& /*scoreBoard*/) {
    // An absent flag also differs from true, so nothing is recorded before the first
    // UpdateMatchData.
    if (isTurnCompleted != true) return;
    if (!currentOverBalls) {
        logging::warn("MatchData: a completed turn came without its ball number; score board unchanged");
        return;
    }
    // Any value but 1, an absent one included, selects the second innings.
    const bool first = currentInnings == 1;
    (first ? innings.firstInningsScore : innings.secondInningsScore).emplace_back(currentBallScore, bowlCard, batCard);
    if (isInningsCompleted == true) (first ? innings.firstTotalRuns : innings.secondTotalRuns) = totalRuns;
    scoreBoard = CurrentScoreBoard(currentOverBalls, currentBallScore);
    this->currentInnings = currentInnings;
}

void MatchData::RemoveCardInHand(const CardPtr& card) {
    auto it = std::find(cardsInHand.begin(), cardsInHand.end(), card);
    if (it != cardsInHand.end()) cardsInHand.erase(it);
}

void MatchData::AddCardToInHand(const CardPtr& card) {
    // Keeps AddCardToInHand from creating a duplicate; new cards go to the end.
    if (std::find(cardsInHand.begin(), cardsInHand.end(), card) == cardsInHand.end()) cardsInHand.push_back(card);
}

void MatchData::UpdateTurnCheck(int n) {
    // The n < 1 test comes before the cast, so a negative n never becomes a large index. With 24
    // turns, 1 to 24 map to indexes 0 to 23.
    if (!turnChecks || n < 1 || static_cast<std::size_t>(n) > turnChecks->size()) {
        logging::warn("MatchData: turn " + std::to_string(n) + " is outside the match; not marked");
        return;
    }
    (*turnChecks)[static_cast<std::size_t>(n) - 1] = true;
}

void MatchData::UpdateTurnInfo(int n, TurnData turn) {
    if (!turnInfo || n < 1 || static_cast<std::size_t>(n) > turnInfo->size()) {
        logging::warn("MatchData: turn " + std::to_string(n) + " is outside the match; record not kept");
        return;
    }
    (*turnInfo)[static_cast<std::size_t>(n) - 1] = std::move(turn);
}

void MatchData::SetupInnings() {
    if (turnChecks) std::fill(turnChecks->begin(), turnChecks->end(), false);
    if (turnInfo) std::fill(turnInfo->begin(), turnInfo->end(), std::nullopt);
}

void MatchData::Clear() {
    cardsInHand.clear();
    nextInCards.clear();
    innings = InningsScoreBoard{};
    scoreBoard = CurrentScoreBoard{};
    totalMatchBalls = 0;
    battingPID.clear();
    bowlingPID.clear();
    playedCard.clear();
    winMessage.clear();
    isTurnCompleted = false;
    isInningsCompleted = false;
    // Becomes 0, not absent as in a new record.
    currentInnings = 0;
    isChallengeDone = false;
    matchLoading = false;
    isMatchInterrupted = false;
    isTossLostShowed = false;
    isJobShowed = false;
    isTossWonShowed = false;
    totalscore = 0;
    autoCardDeployCount = 0;
    SetupInnings();
}

void MatchData::UpdateMatchDeck(const CardList& hand, const CardList& next) {
    cardsInHand = hand;
    nextInCards = next;
}

}  // namespace com::tarnwickgames::gamemodels
