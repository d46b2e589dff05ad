/*
 * Sets GameState and lowers the splash loader whenever a load is reported done. Single loads
 * report here too, so the state may already be GameState.
 */
#include "async/LoadSceneDoneCommand.h"

#include "ioc/Injector.h"

namespace com::tarnwickgames::async {

void LoadSceneDoneCommand::inject(ioc::Injector& in) {
    gameStateHandler_ = in.get<IGameStateHandler>();
    enableSplashSignal_ = in.get<spalsh::EnableSplashSignal>();
}

void LoadSceneDoneCommand::execute() {
    retain();
    gameStateHandler_->SetState(gamemodels::States::GameState);
    enableSplashSignal_->dispatch(spalsh::SplashType::SplashLoader, false);
    release();
}

}  // namespace com::tarnwickgames::async
