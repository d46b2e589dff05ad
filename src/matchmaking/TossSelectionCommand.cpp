/*
 * Passes the toss call to the backend and turns both outcomes into the same response signal, so
 * the listener always has one place to wait.
 */
#include "matchmaking/TossSelectionCommand.h"

#include "log/Log.h"

namespace com::tarnwickgames::matchmaking {

void TossSelectionCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service_ = in.get<IMatchMakingService>();
    challenge_ = in.get<IChallenge>();
    response_ = in.get<TossSelectionResponseSignal>();
}

void TossSelectionCommand::execute(std::string choice) {
    auto response = response_;
    awaitLegacy(
        service_->TossChoose(choice, challenge_->challengeId),
        [response](const common::ServiceResponse&, const backend::Document& data) {
            // A missing winner is only logged. It goes on as an empty id, and a missing
            // "TOSSOPTION" goes on as no value.
            if (!data.has("WON")) logging::warn("toss answer without \"WON\"");
            response->dispatch(data.getString("WON").value_or(""), data.getBool("TOSSOPTION"),
                               data.getString("TossMessage").value_or(""));
        },
        [response](const common::ServiceResponse&, const backend::Document& failure) {
            logging::warn("toss call failed: " + (failure.isNull() ? std::string("not sent") : failure.json()));
            // An empty id together with an empty message is what TossSelectionMediator takes as a
            // lost call, upon which it opens the toss again.
            response->dispatch("", false, "");
        });
}

}  // namespace com::tarnwickgames::matchmaking
