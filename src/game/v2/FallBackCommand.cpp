#include "game/v2/FallBackCommand.h"

#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::game::v2 {

void FallBackCommand::inject(ioc::Injector& in) {
    challengeInfo = in.get<matchmaking::IChallenge>();
    gamePlayService = in.get<IGamePlayService>();
    matchData = in.get<IMatchInfo>();
}

void FallBackCommand::execute(std::string fallBackId) {
    if (fallBackId != "finishMatch") return;
    if (matchData->IsCampaignMatch()) matchData->setIsHavingNoKeyMoment(true);
    gamePlayService->FinishMatch(challengeInfo->challengeId, finishTurnCount(*matchData))
        .then([](const common::ServiceResponse& status, const backend::Document&) {
            if (status.serviceResponse != common::EnumServiceResponse::SUCCESS) {
                logging::error("giving the match up failed at the backend");
            }
        });
}

}  // namespace com::tarnwickgames::game::v2
