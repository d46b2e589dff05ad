/*
 * Passes the chosen job and the current challenge id to the service and hands the outcome on
 * through signals. An accepted answer raises the response with the names the backend sent, a
 * refused one is only logged, and a failed call raises a substitute response before the fallback.
 */
#include "matchmaking/JobSelectionCommand.h"

#include "log/Log.h"

namespace com::tarnwickgames::matchmaking {

void JobSelectionCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service_ = in.get<IMatchMakingService>();
    challenge_ = in.get<IChallenge>();
    response_ = in.get<JobSelectionResponseSignal>();
    fallBack_ = in.get<fallback::FallBackSignal>();
}

void JobSelectionCommand::execute(std::string job) {
    // The handlers run later and capture these pointer copies and the job instead of `this`, so
    // they do not depend on the command's lifetime.
    auto response = response_;
    auto fallBack = fallBack_;
    awaitLegacy(
        service_->SelectJob(job, challenge_->challengeId),
        [response, job](const common::ServiceResponse&, const backend::Document& data) {
            if (data.getString("Response") != "success") {
                logging::warn("job choice answered without success");
                return;
            }
            // A missing name becomes empty text, so listeners are still told.
            response->dispatch(data.getString("Bowler").value_or(""), job, data.getString("winnerJob").value_or(""));
        },
        [response, fallBack, job](const common::ServiceResponse&, const backend::Document& failure) {
            logging::warn("job choice failed: " + (failure.isNull() ? std::string("not sent") : failure.json()));
            // For a job of "bat" the last text reads "Winner selected to bat first".
            response->dispatch("", job, "Winner selected to " + job + " first");
            fallBack->dispatch("getJob");
        });
}

}  // namespace com::tarnwickgames::matchmaking
