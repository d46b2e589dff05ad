/*
 * Requests the turn record of the current challenge and dispatches a successful answer through the
 * response signal. inject() must run before execute(), which uses the service, challenge and
 * signal it fetches.
 */
#include "game/v2/GetLostTurnDataCommand.h"

#include "ioc/Injector.h"
#include "log/Log.h"

namespace com::tarnwickgames::game::v2 {

void GetLostTurnDataCommand::inject(ioc::Injector& in) {
    gamePlayService = in.get<IGamePlayService>();
    challengeInfo = in.get<matchmaking::IChallenge>();
    matchInfo = in.get<IMatchInfo>();
    getLostTurnDataResponseSignal = in.get<GetLostTurnDataResponseSignal>();
}

void GetLostTurnDataCommand::execute() {
    // The callback captures this, so the command must stay alive until the answer has been
    // handled.
    awaitThenRelease(gamePlayService->GetLostTurnData(challengeInfo->challengeId, -1),
                     [this](const common::ServiceResponse& status, const backend::Document& answer) {
                         if (status.serviceResponse == common::EnumServiceResponse::SUCCESS) {
                             getLostTurnDataResponseSignal->dispatch(answer);
                         } else {
                             // Nothing is dispatched on failure, so listeners never see a failed
                             // answer.
                             logging::warn("the catch-up turn record could not be fetched; waiting for the next "
                                           "reconnection");
                         }
                     });
}

}  // namespace com::tarnwickgames::game::v2
