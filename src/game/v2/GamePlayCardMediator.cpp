/*
 * Fetches three shared objects by injection, then passes them to the card view on registration, so
 * inject must run first.
 */
#include "game/v2/GamePlayCardMediator.h"

#include "ioc/Injector.h"

namespace com::tarnwickgames::game::v2 {

void GamePlayCardMediator::inject(ioc::Injector& in) {
    deployCardSignal = in.get<DeployCardSignal>();
    player = in.get<data::IPlayer>();
    matchInfo = in.get<IMatchInfo>();
}

void GamePlayCardMediator::onRegister() { view().setServices(deployCardSignal, player, matchInfo); }

}  // namespace com::tarnwickgames::game::v2
