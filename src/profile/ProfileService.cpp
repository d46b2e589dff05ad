/*
 * Sends the player statistics request, with the game code and the given user name, as a durable
 * event and returns its promise.
 */
#include "profile/ProfileService.h"

#include "common/GameConstants.h"

namespace com::tarnwickgames::profile::v2 {

common::v2::ResponsePromise ProfileService::GetProfileData(const std::string& userName) {
    return send(backend::Request::event("GetPlayerStats")
                    .with("gameName", std::string(common::GameConstants::GameCode))
                    .with("userName", userName)
                    .markDurable());
}

}  // namespace com::tarnwickgames::profile::v2
