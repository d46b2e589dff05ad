#pragma once
// Ends the current challenge before play ("FinishMatch", turn count 0) whatever reason the fall-back
// carries; the answer is not used.

#include <memory>
#include <string>

#include "common/BackendCommand.h"
#include "matchmaking/IMatchMakingService.h"
#include "matchmaking/IChallenge.h"
#include "matchmaking/OlderPreMatchSignals.h"

namespace com::tarnwickgames::matchmaking {

class FinishMatchCommand : public common::BackendCommand<FallBackReadyToDispatchSignal> {
public:
    void inject(ioc::Injector& in) override;
    // Sends the request; see the class comment for the answer.
    void execute(std::string reason) override;

private:
    std::shared_ptr<IMatchMakingService> service_;
    std::shared_ptr<IChallenge> challengeInfo_;
};

}  // namespace com::tarnwickgames::matchmaking
