/*
 * Builds one backend event request per operation, each carrying the game code and marked durable,
 * and hands back the promise from send. The answers are not read here; whoever holds the promise
 * deals with them.
 */
#include "achievements/AchievementService.h"

#include "common/GameConstants.h"

namespace com::tarnwickgames::achievements::v2 {

common::v2::ResponsePromise AchievementService::GetAchievement() {
    return send(backend::Request::event("PlayerAchievements")
                    .with("gameCode", std::string(common::GameConstants::GameCode))
                    .markDurable());
}

// Expects the record's name field, which the row stores for claiming, not its display name. The
// name is sent as given, without a check for empty text.
common::v2::ResponsePromise AchievementService::GetAchievementReward(const std::string& achievementName) {
    return send(backend::Request::event("ClaimForAchievementReward")
                    .with("achievementName", achievementName)
                    .with("gameCode", std::string(common::GameConstants::GameCode))
                    .markDurable());
}

common::v2::ResponsePromise AchievementService::GetApplicableAchievement() {
    return send(backend::Request::event("PlayerApplicableAchievements")
                    .with("gameCode", std::string(common::GameConstants::GameCode))
                    .markDurable());
}

}  // namespace com::tarnwickgames::achievements::v2
