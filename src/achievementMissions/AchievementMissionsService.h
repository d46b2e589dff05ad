#pragma once
// IAchievementMissionsService over the backend client.

#include <memory>

#include "achievementMissions/IAchievementMissionsService.h"
#include "ioc/Injector.h"

namespace com::tarnwickgames::achievementMissions::v2 {

class AchievementMissionsService : public IAchievementMissionsService {
public:
    void inject(ioc::Injector& in) { client_ = in.get<backend::Client>(); }

    common::LegacyServiceResponseSignal& achievementServiceResponseSignal() override { return *signal_; }
    common::LegacyPromise GetApplicableAchievement() override;
    bool successResponse() const override { return *successResponse_; }

private:
    std::shared_ptr<backend::Client> client_;
    std::shared_ptr<common::LegacyServiceResponseSignal> signal_ = std::make_shared<common::LegacyServiceResponseSignal>();
    // The answer callbacks hold these weakly: an answer after the module is gone changes nothing.
    std::shared_ptr<bool> successResponse_ = std::make_shared<bool>(false);
};

}  // namespace com::tarnwickgames::achievementMissions::v2
