#pragma once
// Applies the backend's turn records to the match model in a fixed order and tells the HUD what to
// show. Records come from the turn-taken push or from the score-card catch-up after a lost connection;
// the flow controller owns one pipeline per match and feeds it both.
//
// A record is applied only once: a push whose turn count equals the local one is taken only when no
// record with that count was applied yet, so a catch-up followed by the late push of the same turn does
// not count the ball twice. Turn counts start again with each innings, so a record of the next innings
// that comes during the innings break is held and applied once the break is over.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/Document.h"
#include "backend/PushMessage.h"
#include "game/v2/ChallengeTurnTakenData.h"
#include "game/v2/GamePlaySignals.h"
#include "game/v2/IMatchInfo.h"

namespace com::tarnwickgames::game::v2 {

class TurnPipeline {
public:
    struct Parties {
        std::shared_ptr<IMatchInfo> matchInfo;
        std::shared_ptr<DeployCurrentTurnSignal> deployCurrentTurn;
        std::shared_ptr<TurnCompleteSignal> turnComplete;
        std::shared_ptr<InitHandCardsSignal> initHandCards;
        // Called first when a record ends the match: drop every turn-taken listener.
        std::function<void()> onMatchCompleted;
    };

    TurnPipeline(Parties parties, std::string challengeId, std::string ownPlayerId);

    // The turn-taken push; returns whether the record was applied now (a record held for the next innings
    // returns false).
    bool OnChallengeTurnTakenMessage(const backend::PushMessage& push);
    // The successful "GetScoreCard" answer of the catch-up; returns whether the record was applied.
    bool onMissingTurnTakenResponse(const backend::Document& answer);
    // Applies one accepted record.
    void updateTurn(const ChallengeTurnTakenData& record);
    // The innings break is over: deal the second innings and reset the per-innings counters.
    void onNextInningsStart();

    const std::string& challengeId() const { return challengeId_; }

private:
    void executeTurnTaken(const ChallengeTurnTakenData& record);
    void executeTurnComplete(const ChallengeTurnTakenData& record);
    void executeInningComplete(const ChallengeTurnTakenData& record);
    // The end of a match needs nothing here: the result push carries it.
    void executeMatchComplete(const ChallengeTurnTakenData& record);

    Parties parties_;
    std::string challengeId_;
    std::string ownPlayerId_;
    bool appliedAtCurrentCount_ = false;
    std::vector<ChallengeTurnTakenData> heldForNextInnings_;
};

}  // namespace com::tarnwickgames::game::v2
