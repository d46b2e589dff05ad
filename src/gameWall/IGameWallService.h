#pragma once
// The game wall's backend events. Each outcome is published on the service's response signal and
// also completes the promise returned for that request, so a command takes its own answer only.

#include <string>

#include "common/v2/BaseService.h"

namespace com::tarnwickgames::gameWall {

class IGameWallService : public common::v2::IBaseService {
public:
    // "ListPosts": listType, currentIndex, requiredCount (integers); no game code.
    virtual common::v2::ResponsePromise GetGameWallData(const std::string& type, int currentIndex, int requiredCount) = 0;
    // "ChallengeFriend": friendName, gameCode.
    virtual common::v2::ResponsePromise GetGameWallChallengeData(const std::string& playerName) = 0;
    // "InviteFriend": friendName, gameCode.
    virtual common::v2::ResponsePromise GetGamewallFriendData(const std::string& playerName) = 0;
};

}  // namespace com::tarnwickgames::gameWall
