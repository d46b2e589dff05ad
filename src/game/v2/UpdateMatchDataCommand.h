#pragma once
// Applies one ball of a turn record to the match model on its own: the score-card innings, both cards,
// the runs and the balls played, whatever "turnCompleted" says and without the campaign rule.

#include <memory>

#include "game/v2/GamePlaySignals.h"
#include "game/v2/IMatchInfo.h"
#include "ioc/Command.h"

namespace com::tarnwickgames::game::v2 {

class UpdateMatchDataCommand : public ioc::Command<UpdateMatchDataSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(ChallengeTurnTakenData info) override;

private:
    std::shared_ptr<IMatchInfo> matchInfo;
};

}  // namespace com::tarnwickgames::game::v2
