/*
 * Builds the two backend requests and returns the promise of each. A claim identifies the mission
 * by its name alone; its progress, flags and rewards are not sent, so name must hold the wire name
 * unchanged.
 */
#include "dailyAchievements/DailyAchievementService.h"

#include "common/GameConstants.h"

namespace com::tarnwickgames::dailyAchievements::v2 {

common::v2::ResponsePromise DailyAchievementService::GetDailyAchievement() {
    return send(backend::Request::event("GetDailyMissions").markDurable());
}

common::v2::ResponsePromise DailyAchievementService::ClaimDailyAchievement(const DailyAchievement& mission) {
    return send(backend::Request::event("ClaimMissionRewards")
                    .with("missionName", mission.name)
                    .with("gameName", std::string(common::GameConstants::GameCode))
                    .markDurable());
}

}  // namespace com::tarnwickgames::dailyAchievements::v2
