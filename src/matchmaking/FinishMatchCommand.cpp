/*
 * Sends the finish request for whichever challenge id the shared record holds when the command
 * executes, so clearing that record first would send an empty id.
 */
#include "matchmaking/FinishMatchCommand.h"

namespace com::tarnwickgames::matchmaking {

void FinishMatchCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service_ = in.get<IMatchMakingService>();
    challengeInfo_ = in.get<IChallenge>();
}

void FinishMatchCommand::execute(std::string /*reason*/) {
    awaitLegacy(service_->FinishMatch(challengeInfo_->challengeId, 0),
                [](const common::ServiceResponse&, const backend::Document&) {});
}

}  // namespace com::tarnwickgames::matchmaking
