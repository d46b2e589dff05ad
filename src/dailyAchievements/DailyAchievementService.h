/*
 * Implements the two mission requests on top of the shared service base, which supplies the
 * sending, so this class holds no state of its own.
 */
#pragma once
// IDailyAchievementService over the backend client.

#include "dailyAchievements/IDailyAchievementService.h"

namespace com::tarnwickgames::dailyAchievements::v2 {

class DailyAchievementService : public common::v2::BaseService<IDailyAchievementService> {
public:
    common::v2::ResponsePromise GetDailyAchievement() override;
    common::v2::ResponsePromise ClaimDailyAchievement(const DailyAchievement& mission) override;
};

}  // namespace com::tarnwickgames::dailyAchievements::v2
