/*
 * Turns an incoming turn record into changes of the match model and signals for the HUD. Pushes
 * and catch-up answers are parsed and screened by turn count and match state; what passes goes
 * through updateTurn, which runs the play, ball and innings steps in that order. The steps share
 * the model's turn count, appliedAtCurrentCount_ and the held records, and onNextInningsStart
 * resets the first two before it replays the third. matchInfo must be non-null, while the signals
 * and the callback are optional.
 */
#include "game/v2/TurnPipeline.h"

#include <utility>

#include "log/Log.h"

namespace com::tarnwickgames::game::v2 {

TurnPipeline::TurnPipeline(Parties parties, std::string challengeId, std::string ownPlayerId)
    : parties_(std::move(parties)), challengeId_(std::move(challengeId)), ownPlayerId_(std::move(ownPlayerId)) {}

bool TurnPipeline::OnChallengeTurnTakenMessage(const backend::PushMessage& push) {
    if (push.challengeId().value_or("") != challengeId_) return false;
    auto record = ChallengeTurnTakenData::fromJson(push.scriptData().view());
    if (!record) {
        logging::error("a turn-taken push of the live match is not a turn record; it was dropped");
        return false;
    }
    // A non-empty nextPlayer in the push's challenge overrides the record's own. It is set before
    // the record is held or applied, because executeTurnTaken derives whose turn it is from it.
    if (const auto next = push.challenge().getString("nextPlayer"); next && !next->empty()) record->nextPlayer = *next;
    auto& match = *parties_.matchInfo;
    if (match.isChallengeDone()) return false;
    if (record->turnCount) {
        const int local = match.turnCount();
        // With a local count of 12 during the break, a push with count 1 is held; outside the
        // break the same push falls through to the next test and is dropped as old.
        if (*record->turnCount < local && match.isInningsDone()) {
            // Counts only rise within an innings: a lower one during the break opens the next innings.
            heldForNextInnings_.push_back(std::move(*record));
            return false;
        }
        // With a local count of 5, a record with 4 is dropped and one with 6 passes; one with 5
        // passes only while the flag is still false.
        if (*record->turnCount < local || (*record->turnCount == local && appliedAtCurrentCount_)) return false;
    }
    updateTurn(*record);
    return true;
}

bool TurnPipeline::onMissingTurnTakenResponse(const backend::Document& answer) {
    const auto record = ChallengeTurnTakenData::fromJson(answer.view());
    if (!record) {
        logging::error("the catch-up answer of the live match is not a turn record; it was dropped");
        return false;
    }
    auto& match = *parties_.matchInfo;
    // Stricter than the push path: an equal count is refused whatever the flag says, so the answer
    // has to be ahead of the local count.
    if (record->turnCount && *record->turnCount <= match.turnCount()) return false;
    if (match.isInningsDone() || match.isChallengeDone()) return false;
    updateTurn(*record);
    return true;
}

void TurnPipeline::updateTurn(const ChallengeTurnTakenData& record) {
    if (record.matchCompleted.value_or(false) && parties_.onMatchCompleted) parties_.onMatchCompleted();
    auto& match = *parties_.matchInfo;
    match.setTurnCompletedCount(match.turnCompletedCount() + 1);
    // Has to precede the innings step, which may set up the next innings while this one still
    // needs the finished one.
    executeTurnTaken(record);
    if (record.turnCompleted.value_or(false)) executeTurnComplete(record);
    if (record.inningsDone.value_or(false)) executeInningComplete(record);
    executeMatchComplete(record);
    appliedAtCurrentCount_ = true;
}

void TurnPipeline::executeTurnTaken(const ChallengeTurnTakenData& record) {
    auto& match = *parties_.matchInfo;
    const bool inningsDone = record.inningsDone.value_or(false);
    const bool turnCompleted = record.turnCompleted.value_or(false);
    match.setIsInningsDone(inningsDone);
    match.setIsChallengeDone(record.matchCompleted.value_or(false));
    match.setTurnCount(record.turnCount.value_or(0));

    // Read before UpdateCards receives the record's new next card, so the HUD gets the card that
    // was waiting until now.
    const std::string nextCard = match.GetNextCard();
    if (!inningsDone && turnCompleted) match.UpdateCards(match.currentInningId(), record.handCards, record.nextCard);

    bool playedByMe = false;
    if (inningsDone) {
        // The batter made the last play of the innings and bowls first in the next one.
        const auto innings = match.GetCurrentInning();
        const bool batted = innings != nullptr && innings->BatterId == ownPlayerId_;
        match.setIsThisMyTurn(batted);
        playedByMe = batted;
    } else {
        // Outside an innings end the play is credited to whoever is not next: if the record names
        // the local player as next, the opponent played.
        const bool mine = record.nextPlayer == ownPlayerId_;
        match.setIsThisMyTurn(mine);
        playedByMe = !mine;
    }
    if (parties_.deployCurrentTurn) {
        parties_.deployCurrentTurn->dispatch(TurnTakenShortInfo{playedByMe, turnCompleted, match.isChallengeDone(),
                                                                inningsDone, record.playedCard, nextCard,
                                                                record.nextPlayer, record.PlayedCardLevelName});
    }
    match.RemovePlayedCard(record.playedCard);
}

void TurnPipeline::executeTurnComplete(const ChallengeTurnTakenData& record) {
    auto& match = *parties_.matchInfo;
    // A campaign match always updates inning 2, whatever the score board reports.
    const int inning = match.IsCampaignMatch() ? 2 : record.scoreBoard.inning.value_or(0);
    match.UpdateTurn(inning, record.scoreBoard.battingCard, record.scoreBoard.bowlingCard, record.result.value_or(0),
                     record.scoreBoard.ballsPlayed.value_or(0));
    if (parties_.turnComplete) parties_.turnComplete->dispatch(record);
}

void TurnPipeline::executeInningComplete(const ChallengeTurnTakenData& record) {
    auto& match = *parties_.matchInfo;
    const auto innings = match.GetCurrentInning();
    if (innings == nullptr) return;
    innings->SetInningsDone();
    if (!record.matchCompleted.value_or(false)) {
        // The ids go in with the bowler first and the batter second, which swaps the roles for
        // innings 2. A record that also ends the match sets up no further innings.
        match.InitMatchInfo(innings->BowlerId, innings->BatterId, record.handCards, record.nextCard, 2);
    }
}

void TurnPipeline::executeMatchComplete(const ChallengeTurnTakenData&) {}

void TurnPipeline::onNextInningsStart() {
    auto& match = *parties_.matchInfo;
    if (match.isChallengeDone()) return;
    if (parties_.initHandCards) parties_.initHandCards->dispatch();
    // The reset must come before the replay below: against an old count of 12, a held record with
    // count 1 would be skipped as outdated.
    match.setTurnCount(0);
    match.setIsInningsDone(false);
    match.setAutoCardDeployCount(0);
    appliedAtCurrentCount_ = false;

    // Moved into a local so that a record held while the loop runs lands in the emptied member and
    // not in the list being walked.
    auto held = std::move(heldForNextInnings_);
    heldForNextInnings_.clear();
    for (const auto& record : held) {
        if (match.isChallengeDone()) break;
        const int local = match.turnCount();
        // Held counts 1, 1, 2 against a fresh local 0: the first is applied, the second is skipped
        // as a duplicate, the third is applied.
        if (record.turnCount && (*record.turnCount < local || (*record.turnCount == local && appliedAtCurrentCount_))) {
            continue;
        }
        updateTurn(record);
    }
}

}  // namespace com::tarnwickgames::game::v2
