/*
 * Wires the module together: a dispatch of the request signal runs the command, which calls the
 * service and publishes the answer's list, and the panel view gets its mediator.
 */
#include "achievementMissions/AchievementMissionContext.h"

#include "achievementMissions/AchievementMissionCommands.h"
#include "achievementMissions/AchievementMissionSignals.h"
#include "achievementMissions/AchievementMissionsService.h"
#include "achievementMissions/ApplicableAchievementsMediator.h"
#include "achievementMissions/ApplicableAchievementsView.h"

namespace com::tarnwickgames::achievementMissions::v2 {

void AchievementMissionContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    // The old bindings go before the new ones because these are cross-context singletons that an
    // earlier run of this function may already have bound. The service gets the same treatment
    // below.
    in.unbind<ApplicableAchievementDataResponseSiganl>();
    in.unbind<ApplicableAchievementSiganl>();
    in.bind<ApplicableAchievementDataResponseSiganl>().toSingleton().crossContext();
    in.bind<ApplicableAchievementSiganl>().toSingleton().crossContext();
    commandBinder().bind<ApplicableAchievementSiganl>().to<Appli_achievementsCommand>();
    mediationBinder().bind<ApplicableAchievementsView>().to<ApplicableAchievementsMediator>();
    in.unbind<IAchievementMissionsService>();
    in.bind<IAchievementMissionsService>().to<AchievementMissionsService>().toSingleton().crossContext();
}

}  // namespace com::tarnwickgames::achievementMissions::v2
