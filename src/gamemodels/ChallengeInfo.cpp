/*
 * Holds the setter that fills seven of the challenge's values in one call.
 */
#include "gamemodels/ChallengeInfo.h"

namespace com::tarnwickgames::gamemodels {

// Scores, overs, wickets, e-mail and result texts keep their old values, so call Clear first for a
// new challenge. The opponent's name comes before the player's.
void ChallengeInfo::SetChallengeInfo(std::string playerId, std::string opponentId, std::string challengeId,
                                     std::string opponentName, std::string playerName,
                                     std::string opponentProfilePic, float timeInterval) {
    this->playerId = std::move(playerId);
    this->opponentId = std::move(opponentId);
    this->challengeId = std::move(challengeId);
    this->opponentName = std::move(opponentName);
    this->playerName = std::move(playerName);
    this->opponentProfilePic = std::move(opponentProfilePic);
    this->timeInterval = timeInterval;
}

}  // namespace com::tarnwickgames::gamemodels
