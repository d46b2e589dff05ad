/*
 * Turns each game wall request into a named backend event with its arguments and returns the
 * promise from the base's send. Nothing is kept between calls, so requests do not depend on each
 * other.
 */
#include "gameWall/GameWallService.h"

#include "common/GameConstants.h"

namespace com::tarnwickgames::gameWall {

common::v2::ResponsePromise GameWallService::GetGameWallData(const std::string& type, int currentIndex, int requiredCount) {
    auto request = backend::Request::event("ListPosts");
    // Both counts are widened to 64-bit integers before they become event arguments; no game code
    // is added here.
    request.with("listType", type)
        .with("currentIndex", static_cast<std::int64_t>(currentIndex))
        .with("requiredCount", static_cast<std::int64_t>(requiredCount));
    return send(std::move(request));
}

common::v2::ResponsePromise GameWallService::GetGameWallChallengeData(const std::string& playerName) {
    auto request = backend::Request::event("ChallengeFriend");
    // These are the same arguments as in GetGamewallFriendData, so the event name alone separates
    // a challenge from an invitation.
    request.with("friendName", playerName).with("gameCode", common::GameConstants::GameCode);
    return send(std::move(request));
}

common::v2::ResponsePromise GameWallService::GetGamewallFriendData(const std::string& playerName) {
    auto request = backend::Request::event("InviteFriend");
    request.with("friendName", playerName).with("gameCode", common::GameConstants::GameCode);
    return send(std::move(request));
}

}  // namespace com::tarnwickgames::gameWall
