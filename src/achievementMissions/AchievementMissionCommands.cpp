/*
 * Turns the request signal into a backend call and a successful answer into a typed list
 * dispatched on the response signal. inject() must run before execute(), which uses both injected
 * pointers without a null test.
 */
#include "achievementMissions/AchievementMissionCommands.h"

namespace com::tarnwickgames::achievementMissions::v2 {

void Appli_achievementsCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service = in.get<IAchievementMissionsService>();
    responseSignal = in.get<ApplicableAchievementDataResponseSiganl>();
}

void Appli_achievementsCommand::execute() {
    awaitLegacy(service->GetApplicableAchievement(),
                [this](const common::ServiceResponse&, const backend::Document& data) {
                    responseSignal->dispatch(AchievementMissionData::fromJson(data.value()).achievementMission);
                });
}

}  // namespace com::tarnwickgames::achievementMissions::v2
