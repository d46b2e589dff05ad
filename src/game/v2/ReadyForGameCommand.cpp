/*
 * Sends the ready call with the id of the current challenge and drops the answer; inject must run
 * first, because execute dereferences both injected pointers.
 */
#include "game/v2/ReadyForGameCommand.h"

#include "ioc/Injector.h"
namespace com::tarnwickgames::game::v2 {

void ReadyForGameCommand::inject(ioc::Injector& in) {
    gamePlayService = in.get<IGamePlayService>();
    challengeInfo = in.get<matchmaking::IChallenge>();
}

void ReadyForGameCommand::execute() {
    awaitThenRelease(gamePlayService->ReadyForGame(challengeInfo->challengeId),
                     [](const common::ServiceResponse&, const backend::Document&) {});
}

}  // namespace com::tarnwickgames::game::v2
