#pragma once
// Sends the toss call ("TossChooseSide") for the current challenge and raises its answer:
// the winner's id, the toss option and the message, or no winner when the call failed.

#include <memory>
#include <string>

#include "common/BackendCommand.h"
#include "matchmaking/IChallenge.h"
#include "matchmaking/IMatchMakingService.h"
#include "matchmaking/MatchMakingSignals.h"

namespace com::tarnwickgames::matchmaking {

class TossSelectionCommand : public common::BackendCommand<TossSelectionSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string choice) override;

private:
    std::shared_ptr<IMatchMakingService> service_;
    std::shared_ptr<IChallenge> challenge_;
    std::shared_ptr<TossSelectionResponseSignal> response_;
};

}  // namespace com::tarnwickgames::matchmaking
