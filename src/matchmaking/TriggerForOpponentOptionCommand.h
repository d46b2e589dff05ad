#pragma once
// Older pre-match flow: asks the backend to make the opponent's toss call ("SelectOpponentToss");
// the answer is not used.

#include <memory>
#include <string>

#include "common/BackendCommand.h"
#include "matchmaking/IMatchMakingService.h"
#include "gamemodels/IChallengeInfo.h"
#include "matchmaking/OlderPreMatchSignals.h"

namespace com::tarnwickgames::matchmaking {

class TriggerForOpponentOptionCommand : public common::BackendCommand<TriggerOpponentOptionSignal> {
public:
    void inject(ioc::Injector& in) override;
    // Sends the request; see the class comment for the answer.
    void execute() override;

private:
    std::shared_ptr<IMatchMakingService> service_;
    std::shared_ptr<gamemodels::IChallengeInfo> challengeInfo_;
};

}  // namespace com::tarnwickgames::matchmaking
