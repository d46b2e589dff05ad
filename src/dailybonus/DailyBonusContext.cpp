/*
 * Wires the daily bonus module together: a request signal starts its command, the command uses the
 * bound service, and the answer travels back on another signal towards the view's mediator.
 */
#include "dailybonus/DailyBonusContext.h"

#include "dailybonus/DailyBonusCommands.h"
#include "dailybonus/DailyBonusMediator.h"
#include "dailybonus/DailyBonusService.h"
#include "dailybonus/DailyBonusView.h"

namespace com::tarnwickgames::dailybonus::v2 {

void DailyBonusContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    // Signals are singletons because sender and listener must share one instance; with separate
    // instances a dispatch would reach nobody.
    in.bind<GetDailyBonusSignal>().toSingleton();
    in.bind<DailyBonusDataSignal>().toSingleton();
    in.bind<GetDailyBonusRewardSignal>().toSingleton();
    in.bind<DailyBonusRewardDataSignal>().toSingleton();
    in.bind<GetLOgOutDailyBonusSignal>().toSingleton();
    in.bind<DailyBonusDataResponseSignal>().toSingleton();
    commandBinder().bind<GetDailyBonusSignal>().to<DailyBonusCommand>();
    commandBinder().bind<GetDailyBonusRewardSignal>().to<ClaimDailyBonusCommand>();
    mediationBinder().bind<DailyBonusView>().to<DailyBonusMediator>();
    in.bind<IDailyBonusService>().to<DailyBonusService>().toSingleton();
}

}  // namespace com::tarnwickgames::dailybonus::v2
