#pragma once
// Older pre-match flow: fetches the first hand ("GetHandCards") and starts the older match record
// with it; an answer that arrives when the hand already holds more than one card is ignored.

#include <memory>
#include <string>

#include "common/BackendCommand.h"
#include "matchmaking/IMatchMakingService.h"
#include "gamemodels/IMatchData.h"
#include "gamemodels/IPlayer.h"
#include "matchmaking/IChallenge.h"
#include "matchmaking/MatchMakingSignals.h"

namespace com::tarnwickgames::matchmaking {

class GetHandCardsCommand : public common::BackendCommand<GetHandCardsRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    // Sends the request; see the class comment for the answer.
    void execute() override;

private:
    std::shared_ptr<IMatchMakingService> service_;
    std::shared_ptr<IChallenge> challenge_;
    std::shared_ptr<gamemodels::IMatchData> matchData_;
    std::shared_ptr<gamemodels::IPlayer> player_;
    std::shared_ptr<GetHandCardsResponseSignal> getHandCardsResponseSignal_;
};

}  // namespace com::tarnwickgames::matchmaking
