/*
 * Declares the concrete game wall service, which builds three backend events and leaves sending to
 * the BaseService it derives from; callers can use it through IGameWallService and get a promise
 * per request.
 */
#pragma once
// The game wall's service: three durable custom events.

#include "common/v2/BaseService.h"
#include "gameWall/IGameWallService.h"

namespace com::tarnwickgames::gameWall {

class GameWallService : public common::v2::BaseService<IGameWallService> {
public:
    common::v2::ResponsePromise GetGameWallData(const std::string& type, int currentIndex, int requiredCount) override;
    common::v2::ResponsePromise GetGameWallChallengeData(const std::string& playerName) override;
    common::v2::ResponsePromise GetGamewallFriendData(const std::string& playerName) override;
};

}  // namespace com::tarnwickgames::gameWall
