/*
 * Sends the current challenge's id and lets the answer go by.
 */
#include "matchmaking/TriggerForOpponentOptionCommand.h"

namespace com::tarnwickgames::matchmaking {

void TriggerForOpponentOptionCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service_ = in.get<IMatchMakingService>();
    challengeInfo_ = in.get<gamemodels::IChallengeInfo>();
}

void TriggerForOpponentOptionCommand::execute() {
    // The callback is empty because nothing in this command waits for the result; no failure
    // callback is passed either.
    awaitLegacy(service_->GetOpponentOption(challengeInfo_->ChallengeId()),
                [](const common::ServiceResponse&, const backend::Document&) {});
}

}  // namespace com::tarnwickgames::matchmaking
