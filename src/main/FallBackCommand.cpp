/*
 * Compares a step id against a short list of known texts, and of these paths the give-up one alone
 * reaches the backend. That path reads the challenge id and the turn marks from the shared match
 * models, sends them, and leaves it to the answer's callback whether the screen hears of it. The
 * callback uses this command's members, so the command has to stay alive until the answer is in.
 */
#include "main/FallBackCommand.h"

#include <algorithm>

#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::main {

void FallBackCommand::inject(ioc::Injector& in) {
    gamePlayService = in.get<game::IGamePlayService>();
    challengeInfo = in.get<gamemodels::IChallengeInfo>();
    matchData = in.get<gamemodels::IMatchData>();
    player = in.get<gamemodels::IPlayer>();
    playerService = in.get<IPlayerService>();
    playRandomCardSignal = in.get<game::PlayRandomCardSignal>();
    finishMatchSignal = in.get<game::FinishMatchSignal>();
    finishDataResponseSignal = in.get<game::FinishDataResponseSignal>();
}

// Two or more automatic plays outrank the marks: 2 automatic plays with 5 applied turns still give
// -2. Otherwise the true marks are counted, so true, false, true gives 2, and a record without
// marks gives 0.
int FallBackCommand::finishTurnCount(const gamemodels::IMatchData& match) {
    if (match.AutoCardDeployCount() >= 2) return -2;
    const auto& marks = match.TurnChecks();
    return marks ? static_cast<int>(std::count(marks->begin(), marks->end(), true)) : 0;
}

void FallBackCommand::execute(std::string fallBackId) {
    if (fallBackId == "tossSelection" || fallBackId == "jobSelection" || fallBackId == "getJob") return;
    if (fallBackId == "playCard") {
        playRandomCardSignal->dispatch();
        return;
    }
    if (fallBackId != "finishMatch") {
        logging::warn("fallback step '" + fallBackId + "' is not known; nothing done");
        return;
    }
    // The live match screen gives its own matches up; the older record names no challenge then.
    if (challengeInfo->ChallengeId().empty()) return;
    // The turn count is worked out as the request is built, not when the answer arrives.
    awaitThenRelease(gamePlayService->FinishMatch(challengeInfo->ChallengeId(), finishTurnCount(*matchData)),
                     [this](const common::ServiceResponse& status, const backend::Document& data) {
                         if (status.serviceResponse != common::EnumServiceResponse::SUCCESS) {
                             logging::error("giving the first-generation match up failed at the backend");
                             return;
                         }
                         // An absent "showMessage" counts as false, and the flag lets at most one
                         // answer through per command object.
                         if (!data.getBool("showMessage").value_or(false) || isResponseTaken) return;
                         isResponseTaken = true;
                         finishDataResponseSignal->dispatch(data);
                     });
}

}  // namespace com::tarnwickgames::main
