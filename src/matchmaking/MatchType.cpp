/*
 * Sorts a match request into one backend type by testing its fields in a fixed order, then pairs
 * that type with the id that belongs to it.
 */
#include "matchmaking/MatchType.h"

namespace com::tarnwickgames::matchmaking {
namespace {

std::string_view typeOf(const MatchMakingRequestObject& request) {
    if (request.isChallengeFriends) return MatchType::Friends;
    if (!request.campaignMatchId.empty()) return MatchType::Campaign;
    // With tournmentId "t1", isNetPractice gives {"basic_match", "t1"}; without it the result is
    // {"skill_match", "t1"}.
    if (!request.tournmentId.empty()) return request.isNetPractice ? MatchType::Basic : MatchType::Skill;
    if (request.isNetPractice) return MatchType::Practice;
    return MatchType::Basic;
}

}  // namespace

MatchType MatchType::of(const MatchMakingRequestObject& request) {
    const std::string_view type = typeOf(request);
    return {std::string(type), type == Campaign ? request.campaignMatchId : request.tournmentId};
}

}  // namespace com::tarnwickgames::matchmaking
