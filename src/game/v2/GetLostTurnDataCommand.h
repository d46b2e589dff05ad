#pragma once
// The catch-up after a lost connection: fetches the latest turn record ("GetScoreCard") and hands a
// successful answer to the flow controller; a failed one is logged and dropped (the next availability
// change tries again).

#include <memory>

#include "game/IGamePlayService.h"
#include "game/v2/GamePlaySignals.h"
#include "game/v2/IMatchInfo.h"
#include "common/AwaitingCommand.h"
#include "matchmaking/IChallenge.h"

namespace com::tarnwickgames::game::v2 {

class GetLostTurnDataCommand : public common::AwaitingCommand<GetLostTurnDataRequestSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<IGamePlayService> gamePlayService;
    std::shared_ptr<matchmaking::IChallenge> challengeInfo;
    std::shared_ptr<IMatchInfo> matchInfo;
    std::shared_ptr<GetLostTurnDataResponseSignal> getLostTurnDataResponseSignal;
};

}  // namespace com::tarnwickgames::game::v2
