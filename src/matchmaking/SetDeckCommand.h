#pragma once
// Older pre-match flow: sends the active deck ("SetDeck"); an answer with cards raises
// GetHandCardsResponseSignal, one without raises FallBackSignal("getJob"); a failed answer does nothing.

#include <memory>
#include <string>

#include "common/BackendCommand.h"
#include "matchmaking/IMatchMakingService.h"
#include "fallback/FallBackSignals.h"
#include "gamemodels/IChallengeInfo.h"
#include "gamemodels/IPlayer.h"
#include "matchmaking/MatchMakingSignals.h"
#include "matchmaking/OlderPreMatchSignals.h"

namespace com::tarnwickgames::matchmaking {

class SetDeckCommand : public common::BackendCommand<SetDeckRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    // Sends the request; see the class comment for the answer.
    void execute() override;

private:
    std::shared_ptr<IMatchMakingService> service_;
    std::shared_ptr<gamemodels::IChallengeInfo> challengeInfo_;
    std::shared_ptr<gamemodels::IPlayer> player_;
    std::shared_ptr<GetHandCardsResponseSignal> getHandCardsResponseSignal_;
    std::shared_ptr<fallback::FallBackSignal> fallBackSignal_;
};

}  // namespace com::tarnwickgames::matchmaking
