#pragma once
// Replaces the current innings' hand and waiting cards from a turn record that completed a ball
// without ending the innings.

#include <memory>

#include "game/v2/GamePlaySignals.h"
#include "game/v2/IMatchInfo.h"
#include "ioc/Command.h"

namespace com::tarnwickgames::game::v2 {

class UpdateMatchCardsCommand : public ioc::Command<UpdateMatchCardsSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(ChallengeTurnTakenData info) override;

private:
    std::shared_ptr<IMatchInfo> matchInfo;
};

}  // namespace com::tarnwickgames::game::v2
