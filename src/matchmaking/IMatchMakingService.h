#pragma once
// The matchmaking module's requests to the backend: ask for a match, call the toss, choose to bat
// or bowl, and the requests of the older pre-match flow. Every request is a durable custom event.
// Answers are published on the shared response signals for whoever listens, and each operation's
// promise carries the answer to that request only, so overlapping requests never swap answers.

#include <string>

#include "common/LegacyService.h"

namespace com::tarnwickgames::matchmaking {

class IMatchMakingService {
public:
    virtual ~IMatchMakingService() = default;

    // Every answer of every request except "GetHandCards" and "FinishMatch".
    virtual common::LegacyServiceResponseSignal& serviceResponseSignal() = 0;
    // Kept for listeners of the older flow; nothing publishes on it.
    virtual common::LegacyServiceResponseSignal& matchmakingResponseSignal() = 0;
    // The "GetHandCards" answers only.
    virtual common::LegacyServiceResponseSignal& getHandCardsServiceResponseSignal() = 0;

    // "StartMultiplayerMatch": matchtype, gamecode, tournamentId, isTutorial (integer).
    virtual common::LegacyPromise StartMatchMaking(const std::string& id, const std::string& matchType) = 0;
    // "TossChooseSide": choice ("heads" / "tails"), challengeid, gamecode.
    virtual common::LegacyPromise TossChoose(const std::string& choice, const std::string& challengeId) = 0;
    // "SelectJob": job ("batting" / "bowling"), challengeid, gamecode, isWinner (integer preference).
    virtual common::LegacyPromise SelectJob(const std::string& job, const std::string& challengeId) = 0;
    // "GetHandCards": challengeid.
    virtual common::LegacyPromise GetHandCards(const std::string& challengeId) = 0;
    // "SetDeck": challengeid, cardnames, gamecode.
    virtual common::LegacyPromise SetDeck(const std::string& challengeId, const std::string& jsonDeck) = 0;
    // "GetJob": challengeid, gamecode.
    virtual common::LegacyPromise GetJob(const std::string& challengeId) = 0;
    // "SelectOpponentToss": challengeId.
    virtual common::LegacyPromise GetOpponentOption(const std::string& challengeID) = 0;
    // "FinishMatch": challengeId, turnCount (integer), gameCode; the answer is published nowhere.
    virtual common::LegacyPromise FinishMatch(const std::string& challengeId, int turncount) = 0;
};

}  // namespace com::tarnwickgames::matchmaking
