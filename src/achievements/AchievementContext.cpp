/*
 * Wires the achievements module together: shared signals, the commands that four of them start,
 * the mediator for the panel's view and the service behind its interface. Request signals lead to
 * commands, while answer signals such as AchievementDataSignal are what AchievementMediator
 * listens to.
 */
#include "achievements/AchievementContext.h"

#include "achievements/AchievementCommands.h"
#include "achievements/AchievementMediator.h"
#include "achievements/AchievementService.h"
#include "achievements/AchievementSignals.h"
#include "achievements/AchievementView.h"

namespace com::tarnwickgames::achievements::v2 {

void AchievementContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    // Signals are singletons so that the sender and the listeners get the same instance; with one
    // instance per request, a dispatch would reach no listener.
    in.bind<GetAchievementSignal>().toSingleton();
    in.bind<AchievementDataSignal>().toSingleton();
    in.bind<AchievementEarnedMessageSignal>().toSingleton();
    in.bind<AchievementEarnedDataSignal>().toSingleton();
    in.bind<AchievementRewardDataSignal>().toSingleton();
    in.bind<GetAchievementRewardSignal>().toSingleton();
    in.bind<GetClaimButtonSuccessSignal>().toSingleton();
    in.bind<GetLogoutAchievementsSignal>().toSingleton();
    in.bind<ApplicableAchievementResponseSignal>().toSingleton();
    in.bind<ApplicableAchievementRequestSignal>().toSingleton();
    // From here on, dispatching one of these signals runs its command, so a view or mediator needs
    // the signal alone and no reference to the service.
    commandBinder().bind<ApplicableAchievementRequestSignal>().to<GetApplicableAchievementsCommand>();
    commandBinder().bind<GetAchievementSignal>().to<GetAchievementsCommand>();
    commandBinder().bind<AchievementEarnedMessageSignal>().to<AchievementEarnedCommand>();
    commandBinder().bind<GetAchievementRewardSignal>().to<ClaimAchievementCommand>();
    mediationBinder().bind<AchievementView>().to<AchievementMediator>();
    in.bind<IAchievementService>().to<AchievementService>().toSingleton();
}

}  // namespace com::tarnwickgames::achievements::v2
