#pragma once
// Tells the backend this client is on the match screen ("SetMatchFlag"); the answer is not read.

#include <memory>

#include "game/IGamePlayService.h"
#include "game/v2/GamePlaySignals.h"
#include "common/AwaitingCommand.h"
#include "matchmaking/IChallenge.h"

namespace com::tarnwickgames::game::v2 {

class ReadyForGameCommand : public common::AwaitingCommand<GetReadyForGameSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute() override;

private:
    std::shared_ptr<IGamePlayService> gamePlayService;
    std::shared_ptr<matchmaking::IChallenge> challengeInfo;
};

}  // namespace com::tarnwickgames::game::v2
