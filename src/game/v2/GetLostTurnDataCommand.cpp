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
    retain();
    std::weak_ptr<ioc::CommandBase> self = weak_from_this();
    gamePlayService->GetLostTurnData(challengeInfo->challengeId, -1)
        .then([this, self](const common::ServiceResponse& status, const backend::Document& answer) {
            auto keep = self.lock();
            if (!keep || ended()) return;
            if (status.serviceResponse == common::EnumServiceResponse::SUCCESS) {
                getLostTurnDataResponseSignal->dispatch(answer);
            } else {
                logging::warn("the catch-up turn record could not be fetched; waiting for the next reconnection");
            }
            release();
        });
}

}  // namespace com::tarnwickgames::game::v2
