#pragma once
// Sends the batting-or-bowling choice ("SelectJob") for the current challenge and raises its answer.
// A failed choice starts the "getJob" fallback countdown.

#include <memory>
#include <string>

#include "common/BackendCommand.h"
#include "fallback/FallBackSignals.h"
#include "matchmaking/IChallenge.h"
#include "matchmaking/IMatchMakingService.h"
#include "matchmaking/MatchMakingSignals.h"

namespace com::tarnwickgames::matchmaking {

class JobSelectionCommand : public common::BackendCommand<JobSelectionSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string job) override;

private:
    std::shared_ptr<IMatchMakingService> service_;
    std::shared_ptr<IChallenge> challenge_;
    std::shared_ptr<JobSelectionResponseSignal> response_;
    std::shared_ptr<fallback::FallBackSignal> fallBack_;
};

}  // namespace com::tarnwickgames::matchmaking
