/*
 * Asks for the job of the current challenge and routes the answer to the job signal or the
 * fall-back, then requests the hand. A request that fails outright raises the fall-back but does
 * not ask for the hand.
 */
#include "matchmaking/GetJobCommand.h"

#include "log/Log.h"

namespace com::tarnwickgames::matchmaking {

void GetJobCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service_ = in.get<IMatchMakingService>();
    challenge_ = in.get<IChallenge>();
    getJobResponseSignal_ = in.get<GetJobResponseSignal>();
    fallBackSignal_ = in.get<fallback::FallBackSignal>();
    getHandCardsRequestSignal_ = in.get<GetHandCardsRequestSignal>();
}

void GetJobCommand::execute() {
    awaitLegacy(
        service_->GetJob(challenge_->challengeId),
        [job = getJobResponseSignal_, fallBack = fallBackSignal_, hand = getHandCardsRequestSignal_](
            const common::ServiceResponse&, const backend::Document& data) {
            // A missing field becomes empty text and takes the fall-back branch, as does "batter"
            // in lower case.
            const std::string selection = data.getString("Selection").value_or("");
            if (selection == "Batter" || selection == "Bowler") {
                job->dispatch(selection);
            } else {
                logging::warn("job answer without a known selection: " + data.json());
                fallBack->dispatch("getJob");
            }
            // Sent after the job or fall-back dispatch, so listeners called during that dispatch
            // run before the hand is requested.
            hand->dispatch();
        },
        [fallBack = fallBackSignal_](const common::ServiceResponse&, const backend::Document&) {
            logging::warn("the job request failed");
            fallBack->dispatch("getJob");
        });
}

}  // namespace com::tarnwickgames::matchmaking
