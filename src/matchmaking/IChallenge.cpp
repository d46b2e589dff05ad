/*
 * Picks a display name by player id and empties the challenge record in place, so every holder of
 * the shared instance sees the change.
 */
#include "matchmaking/IChallenge.h"

namespace com::tarnwickgames::matchmaking {

// Any id other than the player's own, even an unknown one, gives the opponent's name.
std::string Challenge::GetName(const std::string& id) const { return id == playerId ? playerName : opponentName; }

void Challenge::Clear() {
    playerId.clear();
    opponentId.clear();
    challengeId.clear();
    opponentName.clear();
    playerName.clear();
    opponentEmailId.clear();
    opponentProfilePic.clear();
    timeInterval = 0;
}

}  // namespace com::tarnwickgames::matchmaking
