#pragma once
// The achievements requests. Each promise carries that request's own answer (also published on
// serviceResponseSignal()), so a list answer is never taken for a claim answer; Fail without data
// when the request could not be sent.

#include <string>

#include "common/v2/BaseService.h"

namespace com::tarnwickgames::achievements::v2 {

class IAchievementService : public common::v2::IBaseService {
public:
    // "PlayerAchievements".
    virtual common::v2::ResponsePromise GetAchievement() = 0;
    // "ClaimForAchievementReward" for `achievementName`.
    virtual common::v2::ResponsePromise GetAchievementReward(const std::string& achievementName) = 0;
    // "PlayerApplicableAchievements".
    virtual common::v2::ResponsePromise GetApplicableAchievement() = 0;
};

}  // namespace com::tarnwickgames::achievements::v2
