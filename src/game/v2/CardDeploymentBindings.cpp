/*
 * Wires card deployment into a match context: card views get their mediator, and a dispatched
 * DeployCardSignal runs DeployCardCommand.
 */
#include "game/v2/CardDeploymentBindings.h"

#include "game/v2/DeployCardCommand.h"
#include "game/v2/DeployCardSignal.h"
#include "game/v2/GamePlayCardMediator.h"
#include "game/v2/GamePlayCardView.h"
#include "ioc/CommandBinder.h"
#include "ioc/Context.h"
#include "ioc/MediationBinder.h"

namespace com::tarnwickgames::game::v2 {

void mapCardDeploymentBindings(ioc::Context& context) {
    ioc::Injector& in = context.injectionBinder();
    context.mediationBinder().bind<GamePlayCardView>().to<GamePlayCardMediator>();
    // A single shared instance, so the signal the mediator hands to card views is the one the
    // command binding listens to.
    in.bind<DeployCardSignal>().toSingleton();
    in.bind<DeployOpponentCardSignal>().toSingleton();
    in.bind<DeployCardFailedSignal>().toSingleton();
    context.commandBinder().bind<DeployCardSignal>().to<DeployCardCommand>().pooled();
}

}  // namespace com::tarnwickgames::game::v2
