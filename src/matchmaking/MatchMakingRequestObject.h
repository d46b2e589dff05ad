#pragma once
// A request for a match, and the one signal that starts matchmaking.

#include <string>

#include "ioc/Signal.h"

namespace com::tarnwickgames::matchmaking {

struct MatchMakingRequestObject {
    bool isNetPractice = false;
    bool isChallengeFriends = false;
    bool isCardsRestrict = false;  // carried only; the match type does not depend on it
    std::string tournmentId;       // empty: none
    std::string campaignMatchId;   // empty: none

    bool operator==(const MatchMakingRequestObject&) const = default;
};

struct OnShowMatchMakingSignal : ioc::Signal<MatchMakingRequestObject> {};

}  // namespace com::tarnwickgames::matchmaking
