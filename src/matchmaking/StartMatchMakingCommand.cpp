#include "matchmaking/StartMatchMakingCommand.h"

#include "common/SessionExpiry.h"
#include "log/Log.h"
#include "matchmaking/MatchType.h"

namespace com::tarnwickgames::matchmaking {

void StartMatchMakingCommand::inject(ioc::Injector& in) {
    BackendCommand::inject(in);
    service_ = in.get<IMatchMakingService>();
    matchInfo_ = in.get<game::v2::IMatchInfo>();
    response_ = in.get<StartMultiplayerMatchRespsoneSignal>();
}

void StartMatchMakingCommand::execute(MatchMakingRequestObject requestObject) {
    const MatchType match = MatchType::of(requestObject);
    // Both flags follow this request alone: a flag left from an abandoned friendly or campaign
    // request must not turn the next plain match into one.
    matchInfo_->setIsFriendChallengeMatch(match.type == MatchType::Friends);
    matchInfo_->setIsCampaignMatch(match.type == MatchType::Campaign);

    auto response = response_;
    awaitLegacy(
        service_->StartMatchMaking(match.id, match.type),
        [response](const common::ServiceResponse&, const backend::Document& scriptData) {
            response->dispatch(scriptData);
        },
        [response, type = match.type](const common::ServiceResponse&, const backend::Document& failure) {
            if (common::isSessionExpired(failure)) return;  // the session-expired panel has opened
            logging::warn("match request (" + type + ") failed: " + (failure.isNull() ? "not sent" : failure.json()));
            response->dispatch(backend::Document());
        });
}

}  // namespace com::tarnwickgames::matchmaking
