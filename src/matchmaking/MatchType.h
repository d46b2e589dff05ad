#pragma once
// The backend's match type and id for a match request. The first rule that holds wins:
// friendly, campaign, tournament (not practice), tournament practice (a plain match that still names
// the tournament), practice, plain.

#include <string>
#include <string_view>

#include "matchmaking/MatchMakingRequestObject.h"

namespace com::tarnwickgames::matchmaking {

struct MatchType {
    static constexpr std::string_view Friends = "friends_match";
    static constexpr std::string_view Campaign = "campaign_match";
    static constexpr std::string_view Skill = "skill_match";
    static constexpr std::string_view Basic = "basic_match";
    static constexpr std::string_view Practice = "practice_match";

    std::string type;  // one of the names above
    std::string id;    // the campaign match id for a campaign match, else the tournament id (may be empty)

    // The type and id that `request` is sent with.
    static MatchType of(const MatchMakingRequestObject& request);

    bool operator==(const MatchType&) const = default;
};

}  // namespace com::tarnwickgames::matchmaking
