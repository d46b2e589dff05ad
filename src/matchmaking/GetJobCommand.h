#pragma once
// Older pre-match flow: asks for this player's job ("GetJob"). "Batter" or "Bowler" (exact) goes to
// GetJobResponseSignal, anything else raises FallBackSignal("getJob"); either way the hand is asked for next.

#include <memory>
#include <string>

#include "common/BackendCommand.h"
#include "matchmaking/IMatchMakingService.h"
#include "fallback/FallBackSignals.h"
#include "matchmaking/IChallenge.h"
#include "matchmaking/MatchMakingSignals.h"
#include "matchmaking/OlderPreMatchSignals.h"

namespace com::tarnwickgames::matchmaking {

class GetJobCommand : public common::BackendCommand<GetJobRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    // Sends the request; see the class comment for the answer.
    void execute() override;

private:
    std::shared_ptr<IMatchMakingService> service_;
    std::shared_ptr<IChallenge> challenge_;
    std::shared_ptr<GetJobResponseSignal> getJobResponseSignal_;
    std::shared_ptr<fallback::FallBackSignal> fallBackSignal_;
    std::shared_ptr<GetHandCardsRequestSignal> getHandCardsRequestSignal_;
};

}  // namespace com::tarnwickgames::matchmaking
