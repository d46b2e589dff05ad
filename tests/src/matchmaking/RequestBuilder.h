/*
 * Builds a match request in one chained expression, each call setting one field and returning the
 * same builder.
 */
#pragma once
// Match requests for tests, spelled by the fields they set.

#include <string>

#include "matchmaking/MatchMakingRequestObject.h"

namespace testsupport {

struct Req {
    com::tarnwickgames::matchmaking::MatchMakingRequestObject value;

    Req& practice() { value.isNetPractice = true; return *this; }
    Req& friends() { value.isChallengeFriends = true; return *this; }
    Req& cardsRestricted() { value.isCardsRestrict = true; return *this; }
    Req& tournament(std::string id) { value.tournmentId = std::move(id); return *this; }
    Req& campaign(std::string id) { value.campaignMatchId = std::move(id); return *this; }
    // Lets a chain be passed wherever a request is expected. It returns a copy, so the builder can
    // still be changed afterwards.
    operator com::tarnwickgames::matchmaking::MatchMakingRequestObject() const { return value; }
};

}  // namespace testsupport
