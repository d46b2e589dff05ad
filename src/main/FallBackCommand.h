#pragma once
// Acts on an expired fallback countdown: "playCard" asks the first-generation match screen to play a
// card for the player, "finishMatch" gives the first-generation match up ("FinishMatch") and hands an
// answer that asks to be shown to the screen; the matchmaking steps ("tossSelection", "jobSelection",
// "getJob") need nothing. Only the "finishMatch" run waits, for its own request's answer.

#include <memory>
#include <string>

#include "game/GamePlaySignals.h"
#include "game/IGamePlayService.h"
#include "gamemodels/IChallengeInfo.h"
#include "gamemodels/IMatchData.h"
#include "gamemodels/IPlayer.h"
#include "common/AwaitingCommand.h"
#include "main/IPlayerService.h"
#include "main/MainSignals.h"

namespace com::tarnwickgames::main {

class FallBackCommand : public common::AwaitingCommand<FallBackReadyToDispatchSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string fallBackId) override;

    // The turn count "FinishMatch" carries: the turns applied, or -2 after two automatic plays.
    static int finishTurnCount(const gamemodels::IMatchData& match);

    bool isResponseTaken = false;

private:
    std::shared_ptr<game::IGamePlayService> gamePlayService;
    std::shared_ptr<gamemodels::IChallengeInfo> challengeInfo;
    std::shared_ptr<gamemodels::IMatchData> matchData;
    std::shared_ptr<gamemodels::IPlayer> player;
    std::shared_ptr<IPlayerService> playerService;
    std::shared_ptr<game::PlayRandomCardSignal> playRandomCardSignal;
    std::shared_ptr<game::FinishMatchSignal> finishMatchSignal;
    std::shared_ptr<game::FinishDataResponseSignal> finishDataResponseSignal;
};

}  // namespace com::tarnwickgames::main
