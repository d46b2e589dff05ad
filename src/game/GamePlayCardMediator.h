#pragma once
// The mediator of every first-generation card face: a card dropped on the drop container is played.

#include <memory>

#include "game/GamePlayCardView.h"
#include "game/GamePlaySignals.h"
#include "gamemodels/IMatchData.h"
#include "ioc/Mediator.h"

namespace com::tarnwickgames::game {

class GamePlayCardMediator : public ioc::MediatorFor<GamePlayCardView> {
public:
    void inject(ioc::Injector& in) override;
    void onRegister() override;
    void onRemove() override;

private:
    std::shared_ptr<PlayCardSignal> playCardSignal;
    std::shared_ptr<gamemodels::IMatchData> matchData;
    ioc::ScopedListener dropped_;
};

}  // namespace com::tarnwickgames::game
