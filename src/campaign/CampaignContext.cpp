/*
 * Connects the module's parts by type: a request signal starts its command, the command uses the
 * service and dispatches a data signal, and each view is paired with a mediator.
 */
#include "campaign/CampaignContext.h"

#include "campaign/CampaignCommands.h"
#include "campaign/CampaignService.h"
#include "campaign/CampaignSignals.h"
#include "campaign/PlayerCampaignLevelsMediator.h"
#include "campaign/SinglePlayerCampaignMediator.h"

namespace com::tarnwickgames::campaign::v2 {

void CampaignContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    // Signals are singletons so that the sender and the listener get the same instance; with
    // separate ones a dispatch would reach nobody.
    in.bind<GetCampaignsListSignal>().toSingleton();
    in.bind<GetLogoutCampaignsSignal>().toSingleton();
    in.bind<CampaignDataSignal>().toSingleton();
    in.bind<CampaignLevelsDataSignal>().toSingleton();
    in.bind<UnlockCampaignSignal>().toSingleton();
    in.bind<UnlockCampaignResponseSignal>().toSingleton();
    in.bind<CampaignPlaySignal>().toSingleton();
    commandBinder().bind<GetCampaignsListSignal>().to<GetCampaignsCommand>();
    commandBinder().bind<UnlockCampaignSignal>().to<UnlockCampaignCommand>();
    mediationBinder().bind<SinglePlayerCampaignView>().to<SinglePlayerCampaignMediator>();
    mediationBinder().bind<PlayerCampaignLevelsView>().to<PlayerCampaignLevelsMediator>();
    // Bound by interface, so the commands don't depend on the concrete service.
    in.bind<ICampaignService>().to<CampaignService>().toSingleton();
}

}  // namespace com::tarnwickgames::campaign::v2
