/*
 * Holds the innings of a match in the order they were added and keeps the chase values beside
 * them. InitMatchInfo adds an innings and makes it current, UpdateTurn records each ball, and the
 * lookups find innings by number or position. A second innings takes its target from the one
 * before, so that one must be marked done first.
 */
#include "game/v2/MatchInfo.h"

#include <algorithm>

#include "log/Log.h"

namespace com::tarnwickgames::game::v2 {

void MatchInfo::InitMatchInfo(const std::string& batterId, const std::string& bowler,
                              const std::vector<std::string>& handCards, const std::vector<std::string>& nextCards,
                              int currentInning) {
    auto innings =
        std::make_shared<InningsInfo>(batterId, bowler, currentInning, m_matchOvers_, handCards, nextCards);
    Innings_.push_back(innings);
    currentInningId_ = currentInning;
    currentInning_ = std::move(innings);
    if (currentInning != 2) return;
    if (isCampaignMatch_) {
        // A campaign chase has a set target and needs no earlier innings.
        remainingTarget_ = campaignTarget_;
    } else if (auto first = GetLastInning()) {
        // The new innings is already in the list, so the last but one is the innings just
        // finished. If it totalled 40, its Target is 41.
        remainingTarget_ = first->Target;
    } else {
        logging::error("second innings started without a first innings: no target to chase");
        remainingTarget_ = 0;
    }
    remainingBalls_ = BallsPerOver * m_matchOvers_;
}

std::shared_ptr<InningsInfo> MatchInfo::GetCurrentInning() const { return GetInning(currentInningId_); }

std::shared_ptr<InningsInfo> MatchInfo::GetLastInning() const {
    if (Innings_.size() < 2) return nullptr;
    return Innings_[Innings_.size() - 2];
}

std::shared_ptr<InningsInfo> MatchInfo::GetInning(int inning) const {
    for (const auto& innings : Innings_) {
        if (innings->Inning == inning) return innings;
    }
    return nullptr;
}

int MatchInfo::GetMyScore(const std::string& playerId) const {
    // The first innings this player batted in decides the score, which stays 0 until that innings
    // is marked done.
    for (const auto& innings : Innings_) {
        if (innings->BatterId == playerId) return innings->TotalScore;
    }
    return 0;
}

std::string MatchInfo::GetNextCard() const {
    auto innings = GetCurrentInning();
    // An empty string means no innings or no waiting card; the card found is only read, not
    // removed.
    if (!innings || innings->NextCards.empty()) return {};
    return innings->NextCards.front();
}

void MatchInfo::RemovePlayedCard(const std::string& cardName) {
    if (auto innings = GetCurrentInning()) innings->RemoveCard(cardName);
}

void MatchInfo::UpdateTurn(int inningId, const std::string& batCard, const std::string& bowlCard, int run,
                           int currentOverBall) {
    auto innings = GetInning(inningId);
    if (!innings) {
        logging::warn("ball of innings " + std::to_string(inningId) + " ignored: no such innings");
        return;
    }
    innings->UpdateBallInfo(BallInfo{run, bowlCard, batCard}, currentOverBall, m_matchOvers_);
    if (currentInningId_ != 2) return;
    // Recomputed from the balls played rather than counted down, and held at zero.
    remainingBalls_ = std::max(BallsPerOver * m_matchOvers_ - currentOverBall, 0);
    // A wicket comes as a negative run and must not raise the target: from 10, a run of 4 leaves 6
    // and a run of -1 leaves 10.
    if (run > 0) remainingTarget_ -= run;
}

void MatchInfo::UpdateCards(int inningId, const std::vector<std::string>& handCards,
                            const std::vector<std::string>& nextCards) {
    if (auto innings = GetInning(inningId)) innings->UpdateCards(handCards, nextCards);
}

void MatchInfo::Clear() {
    Innings_.clear();
    currentInningId_ = 0;
    isThisMyTurn_ = false;
    isChallengeDone_ = false;
    isInningsDone_ = false;
    m_turnCount_ = 0;
    m_turnCompletedCount_ = 0;
    winner_ = Winner::None;
}

}  // namespace com::tarnwickgames::game::v2
