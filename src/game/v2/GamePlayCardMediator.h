#pragma once
// The mediator of every match card view (clones included): hands the view the match context's
// deployment signal, the player model and the match model.

#include "game/v2/GamePlayCardView.h"
#include "ioc/Mediator.h"

namespace com::tarnwickgames::game::v2 {

class GamePlayCardMediator : public ioc::MediatorFor<GamePlayCardView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;

private:
    std::shared_ptr<DeployCardSignal> deployCardSignal;
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<IMatchInfo> matchInfo;
};

}  // namespace com::tarnwickgames::game::v2
