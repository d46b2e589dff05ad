#pragma once
// The first-generation applicable-achievements request. Its promise carries this request's own
// answer, which is also published on achievementServiceResponseSignal(); FAILURE without data when
// the request could not be sent, so its command still ends.

#include "common/LegacyService.h"

namespace com::tarnwickgames::achievementMissions::v2 {

class IAchievementMissionsService {
public:
    virtual ~IAchievementMissionsService() = default;
    virtual common::LegacyServiceResponseSignal& achievementServiceResponseSignal() = 0;
    // "PlayerApplicableAchievements" with "gameCode".
    virtual common::LegacyPromise GetApplicableAchievement() = 0;
    // The outcome of the last answer (false before the first).
    virtual bool successResponse() const = 0;
};

}  // namespace com::tarnwickgames::achievementMissions::v2
