#pragma once
// The give-up request of the live match: on "finishMatch" it sends "FinishMatch" with the number of
// turn records applied when the opponent left, or -2 when the local player gave up. Other ids send
// nothing; an id the match does not know is logged. A failed answer is logged; the screen's result
// wait lets the player out either way.

#include <memory>
#include <string>

#include "game/IGamePlayService.h"
#include "game/v2/IMatchInfo.h"
#include "ioc/Command.h"
#include "main/MainSignals.h"
#include "matchmaking/IChallenge.h"

namespace com::tarnwickgames::game::v2 {

class FallBackCommand : public ioc::Command<main::FallBackReadyToDispatchSignal> {
public:
    void inject(ioc::Injector& in) override;
    void execute(std::string fallBackId) override;

    // The turn count "FinishMatch" carries.
    static int finishTurnCount(const IMatchInfo& match) { return match.isOpponentLeft() ? match.turnCompletedCount() : -2; }

    // Left empty and false on the live screen: the "FinishMatch" answer is not read there.
    std::shared_ptr<common::LegacyServiceResponseSignal> finishDataResponseSignal;
    bool isResponseTaken = false;

private:
    std::shared_ptr<matchmaking::IChallenge> challengeInfo;
    std::shared_ptr<IGamePlayService> gamePlayService;
    std::shared_ptr<IMatchInfo> matchData;
};

}  // namespace com::tarnwickgames::game::v2
