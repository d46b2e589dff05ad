/*
 * Wires the module together: a dispatched request signal starts its command, the command calls the
 * service, and the answer comes back on a data signal that the mediator hears.
 */
#include "dailyAchievements/DailyAchievementContext.h"

#include "dailyAchievements/DailyAchievementCommands.h"
#include "dailyAchievements/DailyAchievementMediator.h"
#include "dailyAchievements/DailyAchievementService.h"
#include "dailyAchievements/DailyAchievementSignals.h"
#include "dailyAchievements/DailyAchievementView.h"

namespace com::tarnwickgames::dailyAchievements::v2 {

void DailyAchievementContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    // The signals are singletons because sender and listener each ask the injector for them;
    // separate instances would leave a dispatch unheard.
    in.bind<GetDailyAchievementSignal>().toSingleton();
    in.bind<DailyAchievementDataSignal>().toSingleton();
    in.bind<DailyMissionClaimSignal>().toSingleton();
    in.bind<DailyMissionClaimRewardsSignal>().toSingleton();
    commandBinder().bind<GetDailyAchievementSignal>().to<GetDailyAchievementsCommand>();
    commandBinder().bind<DailyMissionClaimSignal>().to<ClaimDailyAchievementCommand>();
    mediationBinder().bind<DailyAchievementView>().to<DailyAchievementMediator>();
    in.bind<IDailyAchievementService>().to<DailyAchievementService>().toSingleton();
}

}  // namespace com::tarnwickgames::dailyAchievements::v2
