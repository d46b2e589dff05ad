#pragma once
// The daily missions requests. Each promise carries that request's own answer (also published on
// serviceResponseSignal()), so a list answer is never taken for a claim answer; Fail without data
// when the request could not be sent.

#include "common/v2/BaseService.h"
#include "dailyAchievements/DailyAchievementRecords.h"

namespace com::tarnwickgames::dailyAchievements::v2 {

class IDailyAchievementService : public common::v2::IBaseService {
public:
    // "GetDailyMissions", without attributes.
    virtual common::v2::ResponsePromise GetDailyAchievement() = 0;
    // "ClaimMissionRewards" with "missionName", then "gameName".
    virtual common::v2::ResponsePromise ClaimDailyAchievement(const DailyAchievement& mission) = 0;
};

}  // namespace com::tarnwickgames::dailyAchievements::v2
