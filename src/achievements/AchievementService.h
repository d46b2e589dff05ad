/*
 * Lets the module's callers depend on IAchievementService alone, with the context choosing this
 * class as its implementation.
 */
#pragma once
// IAchievementService over the backend client.

#include "achievements/IAchievementService.h"

namespace com::tarnwickgames::achievements::v2 {

// The base template implements the interface and supplies what the overrides share.
class AchievementService : public common::v2::BaseService<IAchievementService> {
public:
    common::v2::ResponsePromise GetAchievement() override;
    common::v2::ResponsePromise GetAchievementReward(const std::string& achievementName) override;
    common::v2::ResponsePromise GetApplicableAchievement() override;
};

}  // namespace com::tarnwickgames::achievements::v2
