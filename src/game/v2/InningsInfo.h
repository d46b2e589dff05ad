#pragma once
// One innings of the live match: who bats and bowls, the overs bowled, the local player's hand and the
// cards waiting to enter it. Shared by reference: the match model keeps every innings of the match and
// points at the one added last.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/v2/BallInfo.h"
#include "game/v2/OverInfo.h"
#include "log/Log.h"

namespace com::tarnwickgames::game::v2 {

class InningsInfo {
public:
    InningsInfo(std::string batterId, std::string bowlerId, int inning, int overs, std::vector<std::string> handCards,
                std::vector<std::string> nextCards)
        : BatterId(std::move(batterId)),
          BowlerId(std::move(bowlerId)),
          Inning(inning),
          HandCards(std::move(handCards)),
          NextCards(std::move(nextCards)) {
        this->overs.reserve(static_cast<std::size_t>(std::max(overs, 0)));
    }

    std::string BatterId;
    std::string BowlerId;
    int Inning = 0;            // 1 or 2
    int TotalScore = 0;        // set when the innings is marked done
    int Target = 0;            // once done: total + 1 after innings 1, -1 after innings 2
    int RemainingTarget = 0;   // kept for readers; the chase values live in the match model
    int RemainingBalls = 0;    // kept for readers
    std::vector<OverInfo> overs;
    std::vector<std::string> HandCards;  // the local player's hand (three cards)
    std::vector<std::string> NextCards;  // waiting cards; the first enters the hand next

    // True for innings 1.
    bool IsFirstInning() const { return Inning == 1; }

    // The over numbered `over` (from 1). A number out of range gives the first over; an innings with no
    // over yet gets its first, empty one so the read is always valid.
    OverInfo& operator[](int over) {
        if (overs.empty()) overs.emplace_back();
        if (over < 1 || over > static_cast<int>(overs.size())) return overs.front();
        return overs[static_cast<std::size_t>(over - 1)];
    }

    // Adds a ball to over number `overIndex` (from 1), opening one new over when fewer exist.
    // `currentOverBall` (balls played so far) is carried for callers and not needed here.
    void UpdateBallInfo(const BallInfo& info, int currentOverBall, int overIndex) {
        (void)currentOverBall;
        if (static_cast<int>(overs.size()) < overIndex) overs.emplace_back();
        if (overIndex < 1 || overIndex > static_cast<int>(overs.size())) {
            logging::warn("ball for over " + std::to_string(overIndex) + " of innings " + std::to_string(Inning) +
                          " ignored: no such over");
            return;
        }
        overs[static_cast<std::size_t>(overIndex - 1)].AddBall(info);
    }

    // The targets are kept by the match model; nothing to do here.
    void UpdateTarget() {}

    // Replaces the hand and the waiting cards.
    void UpdateCards(const std::vector<std::string>& handCards, const std::vector<std::string>& nextCards) {
        clearCards();
        HandCards.insert(HandCards.end(), handCards.begin(), handCards.end());
        NextCards.insert(NextCards.end(), nextCards.begin(), nextCards.end());
    }

    // Empties the hand and the waiting cards.
    void clearCards() {
        HandCards.clear();
        NextCards.clear();
    }

    // Removes the first card of that name from the hand, if it is there.
    void RemoveCard(const std::string& cardName) {
        auto it = std::find(HandCards.begin(), HandCards.end(), cardName);
        if (it != HandCards.end()) HandCards.erase(it);
    }

    // Totals the overs and sets the target the next innings chases (-1 after the last innings).
    void SetInningsDone() {
        TotalScore = 0;
        for (const OverInfo& over : overs) TotalScore += over.totalRuns;
        Target = IsFirstInning() ? TotalScore + 1 : -1;
    }
};

}  // namespace com::tarnwickgames::game::v2
