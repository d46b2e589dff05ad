#pragma once
// What the matchmaking mediators share about the match being sought: the request that is waiting
// for an opponent (none once the player went home, or a challenge started) and the last request
// sent, which a retry sends again. One instance in the matchmaking context.

#include <optional>

#include "matchmaking/MatchMakingRequestObject.h"

namespace com::tarnwickgames::matchmaking {

struct MatchMakingSession {
    // The request waiting for an opponent; a challenge-started push without one is ignored.
    std::optional<MatchMakingRequestObject> pending;
    // The last request sent; retry sends it again.
    std::optional<MatchMakingRequestObject> last;
    // The job push came and the match has not handed back to the hub yet (the job popup, the game
    // scene loading and the match): a new request meanwhile would start a second match.
    bool handingOff = false;
    // The hand-off hid the hub; a hand-off that fails shows it again.
    bool hubHidden = false;
};

}  // namespace com::tarnwickgames::matchmaking
