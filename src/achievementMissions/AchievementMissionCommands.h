#pragma once
// The applicable-achievements command: waits for its own answer (no spinner) and publishes the list
// of a successful one; a failure runs the session-expiry check only.

#include <memory>

#include "achievementMissions/AchievementMissionSignals.h"
#include "achievementMissions/IAchievementMissionsService.h"
#include "common/BackendCommand.h"

namespace com::tarnwickgames::achievementMissions::v2 {

class Appli_achievementsCommand : public common::BackendCommand<ApplicableAchievementSiganl> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<IAchievementMissionsService> service;
    std::shared_ptr<ApplicableAchievementDataResponseSiganl> responseSignal;
};

}  // namespace com::tarnwickgames::achievementMissions::v2
