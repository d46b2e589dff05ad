/*
 * Connects the module's parts: signals start commands, commands use the service, and the mediator
 * joins the view to the signals.
 */
#include "quests/QuestContext.h"

#include "quests/QuestCommands.h"
#include "quests/QuestMediator.h"
#include "quests/QuestService.h"
#include "quests/QuestSignals.h"
#include "quests/QuestView.h"

namespace com::tarnwickgames::quests {

void QuestContext::mapBindings() {
    ioc::Injector& in = injectionBinder();
    // Sender and listener must receive the same signal object, hence the singletons; with separate
    // objects a dispatch would reach nobody.
    in.bind<GetQuestSignal>().toSingleton().crossContext();
    in.bind<QuestDataSignal>().toSingleton().crossContext();
    // No command is bound to this signal. QuestMediator listens to it and passes the quest on
    // through GetQuestRewardSignal.
    in.bind<GetClaimQuestSignal>().toSingleton().crossContext();
    in.bind<GetQuestRewardSignal>().toSingleton().crossContext();
    in.bind<QuestRewardDataSignal>().toSingleton().crossContext();
    commandBinder().bind<GetQuestSignal>().to<QuestCommand>();
    commandBinder().bind<GetQuestRewardSignal>().to<ClaimQuestCommand>();
    mediationBinder().bind<QuestView>().to<QuestMediator>();
    in.bind<IQuestService>().to<QuestService>().toSingleton().crossContext();
}

}  // namespace com::tarnwickgames::quests
