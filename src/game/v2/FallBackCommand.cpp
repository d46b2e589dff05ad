/*
 * Turns the "finishMatch" id into a request that ends the match at the backend, and ignores every
 * other id, warning about unknown ones.
 */
#include "game/v2/FallBackCommand.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::game::v2 {

void FallBackCommand::inject(ioc::Injector& in) {
    challengeInfo = in.get<matchmaking::IChallenge>();
    gamePlayService = in.get<IGamePlayService>();
    matchData = in.get<IMatchInfo>();
}

void FallBackCommand::execute(std::string fallBackId) {
    if (fallBackId != "finishMatch") {
        // Ids of the earlier match steps need no give-up request on this screen.
        static constexpr std::array<std::string_view, 4> quiet{"tossSelection", "jobSelection", "getJob", "playCard"};
        if (std::find(quiet.begin(), quiet.end(), fallBackId) == quiet.end()) {
            logging::warn("fall-back id '" + fallBackId + "' is not known to the match; nothing sent");
        }
        return;
    }
    // Set before the request goes out and not undone if it fails.
    if (matchData->IsCampaignMatch()) matchData->setIsHavingNoKeyMoment(true);
    // With 7 records applied, the count sent is 7 if the opponent left and -2 otherwise. The
    // callback captures nothing, so it does not depend on this command still existing.
    gamePlayService->FinishMatch(challengeInfo->challengeId, finishTurnCount(*matchData))
        .then([](const common::ServiceResponse& status, const backend::Document&) {
            if (status.serviceResponse != common::EnumServiceResponse::SUCCESS) {
                logging::error("giving the match up failed at the backend");
            }
        });
}

}  // namespace com::tarnwickgames::game::v2
