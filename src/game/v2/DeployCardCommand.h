#pragma once
// Sends "PlayCard" for a card the drop slot took. The board waits for the turn-taken push, not for
// this answer: a success only spends the hint (IsHintUsed cleared); a failure, or a request that
// could not be sent, raises DeployCardFailedSignal so the HUD reopens the turn.

#include <memory>
#include <string>

#include "data/IPlayer.h"
#include "game/IGamePlayService.h"
#include "game/v2/DeployCardSignal.h"
#include "game/v2/IMatchInfo.h"
#include "common/AwaitingCommand.h"
#include "matchmaking/IChallenge.h"

namespace com::tarnwickgames::game::v2 {

class DeployCardCommand : public common::AwaitingCommand<DeployCardSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string cardName) override;

private:
    std::shared_ptr<IGamePlayService> gamePlayService;
    std::shared_ptr<matchmaking::IChallenge> challengeInfo;
    std::shared_ptr<IMatchInfo> matchInfo;
    std::shared_ptr<data::IPlayer> player;
    std::shared_ptr<DeployCardFailedSignal> deployCardFailedSignal;
};

}  // namespace com::tarnwickgames::game::v2
