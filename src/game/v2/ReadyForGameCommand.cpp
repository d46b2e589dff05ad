#include "game/v2/ReadyForGameCommand.h"

#include "ioc/Injector.h"
namespace com::tarnwickgames::game::v2 {

void ReadyForGameCommand::inject(ioc::Injector& in) {
    gamePlayService = in.get<IGamePlayService>();
    challengeInfo = in.get<matchmaking::IChallenge>();
}

void ReadyForGameCommand::execute() {
    retain();
    std::weak_ptr<ioc::CommandBase> self = weak_from_this();
    gamePlayService->ReadyForGame(challengeInfo->challengeId)
        .then([this, self](const common::ServiceResponse&, const backend::Document&) {
            if (auto keep = self.lock(); keep && !ended()) release();
        });
}

}  // namespace com::tarnwickgames::game::v2
