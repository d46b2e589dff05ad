#pragma once
// The first step of every match: turns the request into the backend's match type and id, marks
// the match model as a friendly or campaign match, and asks the backend for an opponent.

#include <memory>

#include "common/BackendCommand.h"
#include "game/v2/IMatchInfo.h"
#include "matchmaking/IMatchMakingService.h"
#include "matchmaking/MatchMakingRequestObject.h"
#include "matchmaking/MatchMakingSignals.h"

namespace com::tarnwickgames::matchmaking {

class StartMatchMakingCommand : public common::BackendCommand<StartMultiplayerMatchMakingRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    // Sends "StartMultiplayerMatch"; the answer's script data goes to StartMultiplayerMatchRespsoneSignal.
    // "NOTAUTHORIZED" opens the session-expired panel instead.
    void execute(MatchMakingRequestObject requestObject) override;

private:
    std::shared_ptr<IMatchMakingService> service_;
    std::shared_ptr<game::v2::IMatchInfo> matchInfo_;
    std::shared_ptr<StartMultiplayerMatchRespsoneSignal> response_;
};

}  // namespace com::tarnwickgames::matchmaking
